/*
 * Stands in for the printer, the dialogs and the starting of programs, and records what was asked
 * of them. The printer writes into the last page of the last job, so drawText, newPage and endJob
 * need a beginJob before them. The platform takes scripted answers from the front of three queues,
 * and its destructor fails the test when one is left over.
 */
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ondara::testing {

bool RecordingPrinter::beginJob(const QString& documentName, QString* errorText) {
    if (failNextBegin) {
        // One failure per setting: the next beginJob succeeds again.
        failNextBegin = false;
        if (errorText) *errorText = QStringLiteral("stampante non disponibile");
        return false;
    }
    // The job starts with one blank page, so drawText has a page before any newPage.
    jobs.push_back({documentName, {PrintedPage{}}, false});
    return true;
}

void RecordingPrinter::setFont(const QString& name, double size, bool bold, bool italic) {
    font = {name, size, bold, italic};
}

double RecordingPrinter::averageCharWidth() const { return font.size / 2.0 * (font.bold ? 1.1 : 1.0); }
double RecordingPrinter::lineHeight() const { return font.size * 1.2; }

void RecordingPrinter::drawText(double x, double y, const QString& text) {
    EXPECT_FALSE(jobs.empty() || jobs.back().ended) << "drawText outside a print job";
    if (jobs.empty()) return;
    // The item keeps its own font, which columnOf needs after later setFont calls.
    jobs.back().pages.back().items.push_back({x, y, text, font});
}

void RecordingPrinter::newPage() {
    EXPECT_FALSE(jobs.empty() || jobs.back().ended) << "newPage outside a print job";
    if (!jobs.empty()) jobs.back().pages.push_back({});
}

void RecordingPrinter::abortJob() {
    EXPECT_FALSE(jobs.empty() || jobs.back().ended) << "abortJob outside a print job";
    if (!jobs.empty() && !jobs.back().ended) jobs.pop_back();
}

void RecordingPrinter::endJob() {
    EXPECT_FALSE(jobs.empty() || jobs.back().ended) << "endJob outside a print job";
    if (!jobs.empty()) jobs.back().ended = true;
}

int RecordingPrinter::columnOf(const PrintedItem& item) {
    // Must match averageCharWidth. At size 11 a character is 5.5 wide, so x = 77 is 14 characters
    // in, column 15; lround absorbs small rounding errors in x.
    double w = item.font.size / 2.0 * (item.font.bold ? 1.1 : 1.0);
    return static_cast<int>(std::lround(item.x / w)) + 1;
}

ScriptedPlatform::~ScriptedPlatform() {
    EXPECT_TRUE(answers.empty()) << answers.size() << " scripted answer(s) never asked for";
    EXPECT_TRUE(fileAnswers.empty()) << fileAnswers.size() << " scripted file answer(s) never used";
    EXPECT_TRUE(fontAnswers.empty()) << fontAnswers.size() << " scripted font answer(s) never used";
}

platform::Answer ScriptedPlatform::message(const platform::MessageRequest& request) {
    messages.push_back(request);
    if (request.buttons == platform::Buttons::Ok) return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << request.text.toStdString();
        // The default button lets the program run on after the failure.
        return request.defaultButton;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<QString> ScriptedPlatform::fileDialog(const platform::FileDialogRequest& request) {
    fileRequests.push_back(request);
    // An empty queue is a failure, a queued nullopt is a cancel; both return nullopt.
    if (fileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << request.title.toStdString();
        return std::nullopt;
    }
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

std::optional<FontChoice> ScriptedPlatform::fontDialog(const QString& title, const FontChoice& initial) {
    fontRequests.push_back({title, initial});
    if (fontAnswers.empty()) {
        ADD_FAILURE() << "unexpected font dialog: " << title.toStdString();
        return std::nullopt;
    }
    auto a = fontAnswers.front();
    fontAnswers.pop_front();
    return a;
}

bool ScriptedPlatform::startProgram(const QString& program, const QString& workingFolder) {
    // Recorded even when startSucceeds is false.
    startedPrograms.push_back({program, workingFolder});
    return startSucceeds;
}

QStringList ScriptedPlatform::messageTexts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

}  // namespace ondara::testing
