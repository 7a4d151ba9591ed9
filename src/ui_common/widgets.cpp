#include "ui_common/widgets.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "ui_common/typed_width.h"

namespace ondara::ui {

QMenuBar* menuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    return bar;
}

QAction* menuAction(QWidget* owner, const QString& name, const QString& caption) {
    auto* a = new QAction(caption, owner);
    a->setObjectName(name);
    owner->addAction(a);
    return a;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

void fitCaption(QWidget* window) {
    QFont f = window->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int need = fm.horizontalAdvance(window->windowTitle()) + 6 * fm.height();
    window->setMinimumWidth(qMin(need, 640));
}

int widthForCapitals(const QLineEdit* box, int characters) {
    const QFontMetrics fm(box->font());
    // The letters of Italian names, each as often as the others.
    static const QString kCapitals = QStringLiteral("ABCDEFGHILMNOPQRSTUVZ");
    const qreal perChar = fm.horizontalAdvance(kCapitals) / qreal(kCapitals.size());
    const int text = qCeil(perChar * characters) + 2;  // and the cursor
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QMargins m = box->textMargins();
    return box->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(text + m.left() + m.right(), fm.height()), box)
        .width();
}

QLineEdit* lineEdit(QWidget* parent, const QString& name, int width) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    if (width <= 0) return box;
    setTypedWidth(box, width);
    // Names, sail numbers and codes are typed in capitals, far wider than
    // the font's average character: the box holds its full width of them.
    const int room = widthForCapitals(box, qMin(width, 30));
    box->setMinimumWidth(room);
    // Short boxes keep their size, with room for a stored text a little
    // wider than the typed width (a date of 10 in a box of 8).
    if (width <= 10) box->setMaximumWidth(room + QFontMetrics(box->font()).averageCharWidth() * 2);
    return box;
}

namespace {
// A button of a column of choices, placed in its parent's layout.
template <class B>
B* choiceInColumn(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = new B(caption, parent);
    b->setObjectName(name);
    if (!parent->layout()) new QVBoxLayout(parent);
    parent->layout()->addWidget(b);
    return b;
}
}  // namespace

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption) {
    return choiceInColumn<QRadioButton>(parent, name, caption);
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption) {
    return choiceInColumn<QCheckBox>(parent, name, caption);
}

QString elementName(const char* array, int index) {
    return QString::fromLatin1(array) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

std::string boxText(const QLineEdit* box) { return toCp1252(box->text()); }

bool boxBlank(const QLineEdit* box) { return box->text().trimmed().isEmpty(); }

}  // namespace ondara::ui
