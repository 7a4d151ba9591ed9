/*
 * Builds the rows that small dialog-like windows share: a prompt with its box, a titled frame of
 * check boxes and an OK/ESCI pair. Each is appended to the caller's column layout, and the
 * controls made are returned for the caller to keep.
 */
#include "ui_common/window_rows.h"

#include <QGroupBox>
#include <QLabel>

#include "ui_common/widgets.h"

namespace ondara::ui {

QLineEdit* promptRow(QWidget* window, QBoxLayout* col, const QString& prompt, const QString& boxName, int width) {
    auto* row = new QHBoxLayout;
    QLabel* l = label(window, QStringLiteral("Label2"), prompt);
    l->setFrameShape(QFrame::Box);
    QLineEdit* box = lineEdit(window, boxName, width);
    row->addWidget(l);
    row->addWidget(box);
    // The stretch takes the spare width, keeping label and box together at the left.
    row->addStretch();
    col->addLayout(row);
    return box;
}

std::vector<QCheckBox*> checkFrame(QWidget* window, QBoxLayout* col, const QString& title,
                                   const std::vector<std::pair<const char*, const char*>>& boxes) {
    // checkBox() gives the frame its column layout with the first box; the returned boxes follow
    // the order of the list.
    auto* frame = new QGroupBox(title, window);
    frame->setObjectName(QStringLiteral("Frame3D1"));
    col->addWidget(frame);
    std::vector<QCheckBox*> out;
    for (const auto& [name, caption] : boxes)
        out.push_back(checkBox(frame, QString::fromLatin1(name), QString::fromLatin1(caption)));
    return out;
}

OkEsci okEsciRow(QWidget* window, QBoxLayout* col, const QString& okName, const QString& esciName,
                 std::function<void()> ok, std::function<void()> esci) {
    auto* row = new QHBoxLayout;
    OkEsci b{button(window, okName, QStringLiteral("OK")), button(window, esciName, QStringLiteral("ESCI"))};
    // The window is the context object, so the handlers are disconnected when it is destroyed.
    QObject::connect(b.ok, &QPushButton::clicked, window, std::move(ok));
    QObject::connect(b.esci, &QPushButton::clicked, window, std::move(esci));
    b.ok->setDefault(true);
    row->addWidget(b.ok);
    row->addWidget(b.esci);
    col->addLayout(row);
    return b;
}

}  // namespace ondara::ui
