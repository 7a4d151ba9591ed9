/*
 * Lays out a main window as nested widgets: a group box on the window, a coloured panel inside it,
 * and the title, archive line and menu labels in a column on that panel. The labels and the panel
 * are registered with one hover group, and the returned pointers let the caller connect clicks and
 * change the archive line. Qt parents own all the widgets.
 */
#include "ui_common/main_menu.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "ui_common/widgets.h"

namespace ondara::ui {

MainMenuFrame buildMainMenu(QWidget* window, QMenuBar* bar, const QString& frameTitle, const QString& label13,
                            const QList<MainMenuEntry>& entries) {
    MainMenuFrame m;
    auto* outer = new QVBoxLayout(window);
    outer->setMenuBar(bar);
    auto* frame = new QGroupBox(frameTitle, window);
    frame->setObjectName(QStringLiteral("Frame1"));
    outer->addWidget(frame);

    // The background picture lies under the labels and clears the hover.
    auto* image = new QWidget(frame);
    image->setObjectName(QStringLiteral("Image1"));
    // A plain child widget does not fill itself with its palette's window colour unless this is
    // set.
    image->setAutoFillBackground(true);
    QPalette pal = image->palette();
    pal.setColor(QPalette::Window, QColor(0xD8, 0xE8, 0xF4));
    image->setPalette(pal);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(image);
    auto* col = new QVBoxLayout(image);

    QLabel* title = label(image, QStringLiteral("Label10"), frameTitle);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSize(tf.pointSize() + 4);
    title->setFont(tf);
    title->setAlignment(Qt::AlignCenter);
    col->addWidget(title);

    m.label13 = label(image, QStringLiteral("Label13"), label13);
    m.label13->setAlignment(Qt::AlignCenter);
    col->addWidget(m.label13);

    m.hover = new HoverGroup(window);
    // The labels are children of the image, so the mouse in the gaps between them is over the
    // image, which is what clears the hover.
    m.hover->addBackground(image);
    for (const MainMenuEntry& e : entries) {
        auto* l = new MenuLabel(e.name, e.caption, image);
        QFont f = l->font();
        f.setPointSize(f.pointSize() + 2);
        l->setFont(f);
        m.hover->add(l);
        col->addWidget(l);
        m.labels.append(l);
    }
    return m;
}

}  // namespace ondara::ui
