/*
 * Loads a help text from disk, shows it in a read-only box and prints it. Each showing builds the
 * path from the setup, reads the file into a HelpText and either displays it or reports its status
 * and closes the window. The raw bytes are kept beside the displayed text: the box gets a
 * converted copy, while printing splits the stored bytes into lines and does not read the file
 * again.
 */
#include "ui_common/help_viewer.h"

#include <QFile>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "archive/text.h"
#include "platform/cp1252.h"
#include "ui_common/help_text_print.h"
#include "ui_common/widgets.h"

namespace ondara::ui {

std::string helpFileName(const std::string& helpFile, bool padded) {
    // A padded name longer than 12 characters loses its end: "REGOLAMENTO.TXT" becomes
    // "REGOLAMENTO.", while "GUIDA.TXT" comes back unchanged.
    return padded ? trimRight(padText(helpFile, 12)) : helpFile;
}

HelpText loadHelpText(const std::string& path) {
    HelpText t;
    t.path = path;
    struct stat st {};
    // Any failure of stat counts as missing; a file that exists but cannot be opened is told apart
    // below.
    if (::stat(path.c_str(), &st) != 0) {
        t.status = HelpText::Status::Missing;
        return t;
    }
    std::ifstream in(path, std::ios::binary);
    // Opening a directory can succeed on some systems, hence the test for a regular file.
    if (!in || !S_ISREG(st.st_mode)) {
        t.status = HelpText::Status::Unreadable;
        return t;
    }
    std::ostringstream all;
    // For an empty file this sets the fail bit on the output stream, not on the input, so the
    // bad() test passes and the file ends up as Empty.
    all << in.rdbuf();
    if (in.bad()) {
        t.status = HelpText::Status::Unreadable;
        return t;
    }
    std::string s = all.str();
    // Just one break is dropped: "A\r\n\r\n" becomes "A\r\n", which helpLines splits into "A" and
    // an empty line.
    if (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0)
        s.resize(s.size() - 2);
    else if (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    t.text = std::move(s);
    t.status = t.text.empty() ? HelpText::Status::Empty : HelpText::Status::Ok;
    return t;
}

std::vector<std::string> helpLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // The text after the last break is a line too, so an empty text gives one empty line.
    lines.push_back(cur);
    return lines;
}

QString helpTextProblem(const HelpText& t) {
    const QString path = QFile::decodeName(QByteArray::fromStdString(t.path));
    switch (t.status) {
        case HelpText::Status::Ok: return {};
        case HelpText::Status::Missing: return QStringLiteral("Guida non trovata: manca il file\n") + path;
        case HelpText::Status::Unreadable: return QStringLiteral("Impossibile leggere il file della guida\n") + path;
        case HelpText::Status::Empty: return QStringLiteral("Il file della guida e' vuoto\n") + path;
    }
    return {};
}

QString helpTextForBox(const HelpText& t) {
    QString text = fromCp1252(t.text);
    // CR LF must go first; replacing single CRs before it would turn each pair into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Form15::Form15(HelpViewerSetup setup) : Window(QStringLiteral("Form15")), setup_(std::move(setup)) {
    setWindowTitle(setup_.caption);
    auto* outer = new QVBoxLayout(this);
    QMenuBar* bar = menuBar(this);
    menuAction(bar, QStringLiteral("stampa"), QStringLiteral("&Stampa Guida"), this, &Form15::STAMPA_Click);
    outer->setMenuBar(bar);

    box_ = new QPlainTextEdit(this);
    box_->setObjectName(QStringLiteral("TXTGUIDA"));
    box_->setReadOnly(true);
    box_->setFrameShape(QFrame::NoFrame);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    box_->setFont(mono);
    outer->addWidget(box_);

    outer->addWidget(button(this, QStringLiteral("OK153"), QStringLiteral("OK"), this, &Form15::OK153_Click), 0,
                     Qt::AlignHCenter);
    resize(720, 560);
}

void Form15::onShown() {
    const std::string name = helpFileName(setup_.helpFile ? setup_.helpFile() : std::string(), setup_.helpFilePadded);
    HelpText t = loadHelpText(setup_.folder + name);
    if (t.status != HelpText::Status::Ok) {
        // Nothing to show for this request: no viewer stays behind the message.
        hide();
        if (setup_.platform) setup_.platform->inform(helpTextProblem(t), platform::Icon::Warning);
        close();
        return;
    }
    // Reached only after a good load, so shown_ and the box change together.
    shown_ = std::move(t);
    box_->setPlainText(helpTextForBox(shown_));
}

void Form15::OK153_Click() { close(); }

void Form15::STAMPA_Click() {
    // A HelpText starts as Missing, so nothing prints before the first successful load.
    if (!setup_.platform || shown_.status != HelpText::Status::Ok) return;
    const platform::FontChoice font = setup_.printFont ? setup_.printFont() : platform::FontChoice{};
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path
    // as the document name.
    const std::string name = shown_.path.substr(shown_.path.find_last_of('/') + 1);
    helpTextPrint(*setup_.platform, helpLines(shown_.text), font, setup_.printBannerCaption,
                  QFile::decodeName(QByteArray::fromStdString(name)));
}

}  // namespace ondara::ui
