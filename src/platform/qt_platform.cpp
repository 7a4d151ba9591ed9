/*
 * Implements the platform layer on Qt: printing, message boxes, file and font dialogs, program
 * starts and the wait cursor. A print job runs from beginJob to endJob or abortJob, and painter_
 * is set just for that time; drawing calls outside a job do nothing and measuring calls return
 * fixed fallbacks. Callers work in points, which toDevice scales to the printer's resolution.
 * Without a printer the job becomes a PDF, whose path endJob announces at once or, while notices
 * are held, keeps for releaseNotices.
 */
#include "platform/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLibraryInfo>
#include <QTranslator>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <utility>

namespace ondara::platform {

// "Tutti i file(*.CHS)|*.CHS|" splits into text, pattern and an empty last part, which the loop
// bound skips; the result is "Tutti i file(*.CHS) (*.CHS *.chs)". One pattern part may hold
// several patterns separated by ";".
QString qtNameFilters(const QString& filter) {
    QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList pats;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            pats << p.trimmed();
            // Added only when it differs, so "*.chs" is not listed twice.
            if (p.trimmed().toLower() != p.trimmed()) pats << p.trimmed().toLower();
        }
        out << QStringLiteral("%1 (%2)").arg(parts[i], pats.join(' '));
    }
    return out.join(QStringLiteral(";;"));
}

// ---- printer -------------------------------------------------------------

QtPrinter::QtPrinter(Platform& notices, QString pdfFolder)
    : notices_(notices), pdfFolder_(std::move(pdfFolder)) {}
QtPrinter::~QtPrinter() {
    if (painter_) painter_->end();
}

bool QtPrinter::beginJob(const QString& documentName, QString* errorText) {
    // A job still open is finished, not dropped, before the new one starts.
    if (painter_) endJob();
    // An empty path is what later marks a job as sent to a real printer.
    pdfPath_.clear();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(documentName);
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QString folder = pdfFolder_.isEmpty() ? QDir::currentPath() + "/stampe" : pdfFolder_;
        if (!QDir().mkpath(folder)) {
            if (errorText) *errorText = folder;
            printer_.reset();
            return false;
        }
        QString base = documentName.isEmpty() ? QStringLiteral("stampa") : documentName;
        // Each run of other characters, slashes and accented letters included, becomes one "_":
        // "Regata 3/A" gives "Regata_3_A".
        base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
        QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QString path = QDir(folder).filePath(base + "-" + stamp + ".pdf");
        // The stamp counts whole seconds, so a second job of the same name within one second gets
        // "-2", the next "-3", instead of overwriting the first.
        for (int n = 2; QFileInfo::exists(path); ++n)
            path = QDir(folder).filePath(base + "-" + stamp + "-" + QString::number(n) + ".pdf");
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(path);
        pdfPath_ = path;
    }
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        if (errorText) *errorText = pdfPath_.isEmpty() ? printer_->printerName() : pdfPath_;
        // The painter goes before the printer it was to paint on; a QPainter must not outlive its
        // device.
        painter_.reset();
        printer_.reset();
        return false;
    }
    return true;
}

// Device units per point: at 600 dpi, 600 / 72 = 8.33. Drawing multiplies by it, measuring
// divides.
double QtPrinter::toDevice() const { return printer_ ? printer_->resolution() / 72.0 : 1.0; }

void QtPrinter::setFont(const QString& name, double size, bool bold, bool italic) {
    if (!painter_) return;
    QFont f(name);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    painter_->setFont(f);
}

double classicAverageCharWidth(const QFontMetricsF& fm) {
    // Lower-case letters and the blank weighted by their frequency in text,
    // the classic definition of a font's average width. Newer fonts store
    // an average over every glyph instead, which is much wider and would
    // push the report columns off the page.
    static const struct {
        char c;
        int weight;
    } kWeights[] = {{'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
                    {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
                    {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
                    {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166}};
    double sum = 0;
    for (const auto& w : kWeights) sum += fm.horizontalAdvance(QLatin1Char(w.c)) * w.weight;
    // The weights add up to 1000, 834 for the letters and 166 for the blank, so this is a weighted
    // mean: if every character is 10 units wide, the result is 10.
    return sum / 1000.0;
}

double QtPrinter::averageCharWidth() const {
    if (!painter_) return 6.0;
    // The metrics are taken for the printer, not the screen, so the widths come in its device
    // units and the division turns them into points.
    QFontMetricsF fm(painter_->font(), printer_.get());
    return classicAverageCharWidth(fm) / toDevice();
}

double QtPrinter::textWidth(const QString& text) const {
    if (!painter_) return Printer::textWidth(text);
    QFontMetricsF fm(painter_->font(), printer_.get());
    return fm.horizontalAdvance(text) / toDevice();
}

double QtPrinter::lineHeight() const {
    if (!painter_) return 12.0;
    QFontMetricsF fm(painter_->font(), printer_.get());
    return fm.lineSpacing() / toDevice();
}

double QtPrinter::pageWidth() const {
    return printer_ ? printer_->pageRect(QPrinter::Point).width() : 595.0;
}
double QtPrinter::pageHeight() const {
    return printer_ ? printer_->pageRect(QPrinter::Point).height() : 842.0;
}

void QtPrinter::drawText(double x, double y, const QString& text) {
    if (!painter_) return;
    QFontMetricsF fm(painter_->font(), printer_.get());
    const double k = toDevice();
    // Clip to the page: long lines are cut, never wrapped.
    painter_->setClipRect(QRectF(0, 0, pageWidth() * k, pageHeight() * k));
    // y is the top of the line, but QPainter places text by its baseline, hence the added ascent.
    // At 600 dpi y = 72 gives a baseline at 600 plus the ascent; without it the first line of a
    // page would fall above the clip.
    painter_->drawText(QPointF(x * k, y * k + fm.ascent()), text);
}

void QtPrinter::newPage() {
    if (printer_) printer_->newPage();
}

void QtPrinter::abortJob() {
    if (!painter_) return;
    // Must come before end(), which would otherwise complete the job.
    printer_->abort();
    painter_->end();
    painter_.reset();
    printer_.reset();
    // Removes whatever was already written, and the cleared path keeps lastPdfPath from naming a
    // deleted file.
    if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
    pdfPath_.clear();
}

void QtPrinter::endJob() {
    if (!painter_) return;
    // Ending the painter completes the output, so the PDF is finished before a box names it.
    // pdfPath_ is kept afterwards for lastPdfPath.
    painter_->end();
    painter_.reset();
    printer_.reset();
    if (pdfPath_.isEmpty()) return;
    if (holdDepth_ > 0) {
        heldPdfPaths_ << pdfPath_;
        return;
    }
    notices_.inform(QStringLiteral("Nessuna stampante: la stampa e' stata salvata in\n") + pdfPath_,
                    Icon::Information);
}

namespace {
// Up to eight files are listed by name; from nine on the box gives the count, the folder and the
// first and last file names.
constexpr int MaxNamedPdfs = 8;
}

void QtPrinter::holdNotices() { ++holdDepth_; }

void QtPrinter::releaseNotices() {
    // Holds nest: after two holds the first release only lowers the depth to 1 and the second one
    // speaks. A release without a hold is ignored, and the depth drops even when there is nothing
    // to tell.
    if (holdDepth_ == 0 || --holdDepth_ > 0 || heldPdfPaths_.isEmpty()) return;
    // Emptied before the box opens, because its event loop may run other code that holds or prints
    // again.
    const QStringList paths = std::exchange(heldPdfPaths_, {});
    if (paths.size() == 1)
        notices_.inform(QStringLiteral("Nessuna stampante: la stampa e' stata salvata in\n") + paths.front(),
                        Icon::Information);
    else if (paths.size() <= MaxNamedPdfs)
        notices_.inform(QStringLiteral("Nessuna stampante: le stampe sono state salvate in\n") + paths.join('\n'),
                        Icon::Information);
    else
        // A box naming every file of a long run would not fit the screen.
        notices_.inform(QStringLiteral("Nessuna stampante: le %1 stampe sono state salvate nella cartella\n%2\nda %3\na %4")
                            .arg(paths.size())
                            .arg(QFileInfo(paths.front()).absolutePath(), QFileInfo(paths.front()).fileName(),
                                 QFileInfo(paths.back()).fileName()),
                        Icon::Information);
}

// ---- platform ------------------------------------------------------------

QtPlatform::QtPlatform(QString pdfFolder) : printer_(std::make_unique<QtPrinter>(*this, std::move(pdfFolder))) {}
QtPlatform::~QtPlatform() = default;

Answer QtPlatform::message(const MessageRequest& r) {
    QMessageBox box(parent_);
    box.setText(r.text);
    box.setWindowTitle(r.title.isEmpty() ? QApplication::applicationName() : r.title);
    switch (r.icon) {
        case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    QMap<QAbstractButton*, Answer> answers;
    auto add = [&](QMessageBox::StandardButton b, Answer a) {
        QAbstractButton* btn = box.addButton(b);
        answers[btn] = a;
        // A defaultButton that is not among the box's buttons sets no default here, so callers of
        // YesNo should name Yes or No.
        if (a == r.defaultButton) box.setDefaultButton(static_cast<QPushButton*>(btn));
    };
    switch (r.buttons) {
        case Buttons::Ok: add(QMessageBox::Ok, Answer::Ok); break;
        case Buttons::YesNo:
            add(QMessageBox::Yes, Answer::Yes);
            add(QMessageBox::No, Answer::No);
            break;
        case Buttons::OkCancel:
            add(QMessageBox::Ok, Answer::Ok);
            add(QMessageBox::Cancel, Answer::Cancel);
            break;
    }
    box.exec();
    auto it = answers.find(box.clickedButton());
    if (it != answers.end()) return *it;
    // Without a known clicked button the answer is the declining one, No or Cancel; an OK-only box
    // has just Ok to give.
    return r.buttons == Buttons::YesNo ? Answer::No : (r.buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok);
}

std::optional<QString> QtPlatform::fileDialog(const FileDialogRequest& r) {
    QFileDialog dlg(parent_, r.title, r.startFolder);
    dlg.setNameFilter(qtNameFilters(r.filter));
    if (r.kind == FileDialogRequest::Kind::Open) {
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile lets the user type the name of a file that does not exist yet.
        dlg.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setOption(QFileDialog::DontConfirmOverwrite, !r.confirmOverwrite);
    }
    if (!r.defaultExtension.isEmpty()) dlg.setDefaultSuffix(r.defaultExtension);
    // A proposal such as "*.CHS" is a pattern, not a file name, and is not preselected.
    if (!r.proposedName.isEmpty() && !r.proposedName.startsWith('*')) dlg.selectFile(r.proposedName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first();
}

std::optional<FontChoice> QtPlatform::fontDialog(const QString& title, const FontChoice& initial) {
    QFont f(initial.name);
    // A size of zero or less keeps the font's default size, since Qt accepts only positive point
    // sizes.
    if (initial.size > 0) f.setPointSizeF(initial.size);
    f.setBold(initial.bold);
    f.setItalic(initial.italic);
    // The dialog lists real family names: start it on the face the name
    // resolves to ("TIMES NEW ROMAN" is Liberation Serif here).
    if (!initial.name.isEmpty()) f.setFamily(QFontInfo(f).family());
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, f, parent_, title, QFontDialog::ScalableFonts);
    if (!ok) return std::nullopt;
    return FontChoice{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

void installItalianTranslations(QCoreApplication& app) {
    // Standard buttons and dialogs speak Italian like the rest of the program.
    auto* qt = new QTranslator(&app);
    // Installed only if the file loads; otherwise Qt's own texts stay as they are. The translator
    // belongs to app because it must exist for as long as it is in use.
    if (qt->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

bool QtPlatform::startProgram(const QString& program, const QString& workingFolder) {
    // The program is detached and goes on after this one ends; true means that it started, not
    // that it did its work.
    return QProcess::startDetached(program, {}, workingFolder);
}

void QtPlatform::setBusy(bool busy) {
    if (busy) {
        // Qt stacks override cursors, so each busy call needs its matching release. The depth
        // keeps a surplus setBusy(false) from removing a cursor set elsewhere.
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace ondara::platform
