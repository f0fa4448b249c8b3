/*
 * Gives a screen reader two widgets that draw nothing, both children of the window: one stands for
 * the field and describes it when asked, the other carries announcements. Game events and notices
 * come in through TPlayAccess, which words them, announces them and reports the field's
 * description as changed. Qt finds the matching accessible objects through a factory that goes by
 * class name.
 */
#include "shell/play/PlayAccess.h"

#include "game/Game.h"
#include "render/Appearance.h"
#include "shell/play/FieldDescription.h"
#include "shell/texts/ShellTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class TRoleAccessible : public QAccessibleWidget {
public:
    TRoleAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
};

class TFieldAccessible : public TRoleAccessible {
public:
    explicit TFieldAccessible(TFieldAccess* field) : TRoleAccessible(field, QAccessible::Graphic) {}
    // Both texts are made at each query. With no Describe set, the description falls back to the
    // widget's own.
    QString text(QAccessible::Text t) const override {
        const auto* field = static_cast<const TFieldAccess*>(widget());
        if (t == QAccessible::Name)
            return ShellText("Access", "Field");
        if (t == QAccessible::Description && field->Describe)
            return field->Describe();
        return TRoleAccessible::text(t);
    }
};

// The names compared are those Q_OBJECT gives the classes, so renaming a class means changing its
// string here too. Null leaves other objects to Qt's remaining factories.
QAccessibleInterface* PlayFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TFieldAccess"))
        return new TFieldAccessible(static_cast<TFieldAccess*>(object));
    if (className == QLatin1String("TLiveRegion"))
        return new TRoleAccessible(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

void InstallPlayFactory() {
    // The static's initialiser runs once in the program, however many TPlayAccess objects are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(PlayFactory);
        return true;
    }();
    (void)installed;
}

// Takes no input and draws nothing: the window under it stays as it is.
void MakeSilent(QWidget& w) {
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
    w.setAttribute(Qt::WA_NoSystemBackground);
    w.setAttribute(Qt::WA_TranslucentBackground);
    w.setFocusPolicy(Qt::NoFocus);
}

} // namespace

TFieldAccess::TFieldAccess(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FieldAccess"));
    MakeSilent(*this);
}

TLiveRegion::TLiveRegion(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Announcements"));
    MakeSilent(*this);
    setGeometry(0, 0, 1, 1);
}

void TLiveRegion::Announce(const QString& text) {
    setAccessibleName(text); // tells the change itself
    setAccessibleDescription(text);
    // The alert goes out at each call, even when the text is the same as the one before.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

TPlayAccess::TPlayAccess(QWidget& window, TGame& game, const TAppearance& look)
    : Game(game), Look(look), FField(new TFieldAccess(&window)), FLive(new TLiveRegion(&window)) {
    // The factory comes before the widgets are shown and before Refresh can send an event about
    // one of them.
    InstallPlayFactory();
    FField->Describe = [this] { return DescribeField(Game.View()); };
    Game.Listen(*this);
    Refresh();
    FField->show();
    FLive->show();
}

TPlayAccess::~TPlayAccess() {
    Game.StopListening(*this);
}

void TPlayAccess::Refresh() {
    const QRect place(Look.FieldLeft, Look.FieldTop, Look.FieldWidth, Look.FieldHeight);
    if (FField->geometry() != place) {
        FField->setGeometry(place);
        FField->lower(); // under the controls, whatever the theme places over the field
    }
    // With no assistive technology active no event is built, which keeps the call after each game
    // event cheap.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(FField, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void TPlayAccess::ShowNotice(const TNotice& notice) {
    // The same notice may be handed over many times and is announced once. An empty notice is
    // remembered without a word, so a notice that returns after it is announced again.
    if (notice == FLastNotice)
        return;
    FLastNotice = notice;
    if (!notice.Lines.isEmpty())
        Announce(notice.Lines.join(QLatin1Char('\n')));
}

void TPlayAccess::GameEvent(const TGameEvent& event) {
    switch (event.Kind) {
    case TGameEventKind::LevelUp:
        Announce(ShellText("Access", "LevelUp").arg(event.Count));
        break;
    case TGameEventKind::LifeLost:
        Announce(ShellText("Access", "WalledIn").arg(event.Count));
        break;
    default:
        break;
    }
    // Other kinds of event are not announced, but they can still change the figure or the stack,
    // so the description is reported for them too.
    Refresh();
}

void TPlayAccess::Announce(const QString& text) {
    FAnnounced << text;
    FLive->Announce(text);
}
