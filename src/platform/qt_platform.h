// The Qt implementation of the platform layer.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "platform/platform.h"

class QCoreApplication;
class QFontMetricsF;
class QPrinter;
class QPainter;

namespace ondara::platform {

// Prints to the system's default printer; with no printer on the system it
// writes each job as a PDF file into pdfFolder and says where through
// notices' information box.
class QtPrinter : public Printer {
public:
    QtPrinter(Platform& notices, QString pdfFolder);
    ~QtPrinter() override;
    bool beginJob(const QString& documentName, QString* errorText) override;
    void setFont(const QString& name, double size, bool bold, bool italic) override;
    double averageCharWidth() const override;
    double textWidth(const QString& text) const override;
    double lineHeight() const override;
    double pageWidth() const override;
    double pageHeight() const override;
    void drawText(double x, double y, const QString& text) override;
    void newPage() override;
    void endJob() override;
    void abortJob() override;
    void holdNotices() override;
    void releaseNotices() override;

    void setPdfFolder(const QString& folder) { pdfFolder_ = folder; }
    // Where the last job went as PDF (empty when it went to a printer).
    QString lastPdfPath() const { return pdfPath_; }

private:
    double toDevice() const;
    Platform& notices_;
    QString pdfFolder_;
    QString pdfPath_;
    int holdDepth_ = 0;
    QStringList heldPdfPaths_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

class RealClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class QtPlatform : public Platform {
public:
    explicit QtPlatform(QString pdfFolder = QString());
    ~QtPlatform() override;
    Answer message(const MessageRequest& request) override;
    std::optional<QString> fileDialog(const FileDialogRequest& request) override;
    std::optional<FontChoice> fontDialog(const QString& title, const FontChoice& initial) override;
    Printer& printer() override { return *printer_; }
    const Clock& clock() const override { return clock_; }
    bool startProgram(const QString& program, const QString& workingFolder) override;
    void setBusy(bool busy) override;

    // Dialogs are centred over this window when set.
    void setDialogParent(QWidget* w) { parent_ = w; }
    void setPdfFolder(const QString& folder) { printer_->setPdfFolder(folder); }

private:
    QPointer<QWidget> parent_;
    std::unique_ptr<QtPrinter> printer_;
    RealClock clock_;
    int busyDepth_ = 0;
};

// The average character width that report columns are measured in.
double classicAverageCharWidth(const QFontMetricsF& fm);

// Loads Qt's own Italian texts (standard buttons, file and font dialogs).
void installItalianTranslations(QCoreApplication& app);

// "text|pattern|text|pattern|" as a Qt name filter list; patterns match in
// either case, since Linux names are case-sensitive.
QString qtNameFilters(const QString& filter);

}  // namespace ondara::platform
