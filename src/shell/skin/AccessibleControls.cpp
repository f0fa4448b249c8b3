/*
 * Gives Qt's accessibility layer two interfaces, one for skinned buttons and one for labels,
 * through a factory that is registered once. A button's interface takes its name and description
 * from the speed button behind the picture and carries out a press by sending mouse events to the
 * picture. A label's interface reads a value together with its caption. MarkPainted leaves its
 * mark as a dynamic property on the widget, which the label's state then reads.
 */
#include "shell/skin/AccessibleControls.h"

#include "platform/Widgets.h"
#include "shell/skin/SkinnedButton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {

const char* const PaintedProperty = "stakkatoPainted";

// Takes out the shortcut marker, so that "&Start" is read as "Start".
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// A skinned button: a picture standing in for a hidden speed button.
class TSkinnedButtonAccessible : public QAccessibleWidget {
public:
    explicit TSkinnedButtonAccessible(TSkinnedButton* skin)
        : QAccessibleWidget(skin, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        const TSpeedButton* button = Skin()->Button();
        // Without a button behind the picture there is nothing to read, so all texts are empty.
        if (!button)
            return {};
        switch (t) {
        case QAccessible::Name:
            return button->accessibleName().isEmpty() ? WithoutMnemonic(button->text())
                                                      : button->accessibleName();
        case QAccessible::Description:
            return button->toolTip();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction())
            return QAccessibleWidget::doAction(action);
        // The press and release a click gives, through the skin as the mouse's would go.
        TSkinnedButton* skin = Skin();
        const QPointF centre = QRectF(skin->rect()).center();
        const QPointF global = skin->mapToGlobal(centre);
        // sendEvent delivers at once, so the press has been handled before the release is sent.
        // The held buttons are empty for the release, as Qt reports them after the button has gone
        // up.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, centre, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(skin, &e);
        }
    }

private:
    // The cast holds because ControlFactory makes this interface for TSkinnedButton objects only.
    TSkinnedButton* Skin() const { return static_cast<TSkinnedButton*>(widget()); }
};

// A caption or value label of the window, shown as a widget or painted by the window.
class TLabelAccessible : public QAccessibleWidget {
public:
    explicit TLabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const TLabel* label = static_cast<const TLabel*>(widget());
        if (!label->accessibleName().isEmpty())
            return label->accessibleName();
        // A value ("ScoreVL") is read with its caption ("ScoreTL").
        const QString name = label->objectName();
        // "LinesVL" loses its last two letters and gains "TL", so "LinesTL" is looked up below the
        // same parent. Without such a caption the value is read alone.
        if (name.endsWith(QLatin1String("VL")) && label->parentWidget()) {
            const QString captionName = name.chopped(2) + QLatin1String("TL");
            if (const auto* caption = label->parentWidget()->findChild<TLabel*>(captionName))
                return caption->text() + QStringLiteral(": ") + label->text();
        }
        return label->text();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The base class reports a hidden widget as invisible, which would keep a painted label
        // from being read. An unset property converts to false and leaves the state as it is.
        if (widget()->property(PaintedProperty).toBool())
            s.invisible = false;
        return s;
    }
};

// Qt asks with the names from the object's meta-object, so the strings must match the class names
// exactly. Null means that this factory has no interface for the object.
QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TSkinnedButton"))
        return new TSkinnedButtonAccessible(static_cast<TSkinnedButton*>(object));
    if (className == QLatin1String("TLabel"))
        return new TLabelAccessible(static_cast<TLabel*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleControls() {
    // The initialiser of a local static runs once, so repeated calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ControlFactory);
        return true;
    }();
    (void)installed;
}

void MarkPainted(QWidget& label, bool painted) {
    label.setProperty(PaintedProperty, painted);
}
