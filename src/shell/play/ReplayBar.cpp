/*
 * Shows a replay's state in a row of controls and turns clicks, slider moves and game keys into
 * calls on the watch. State flows one way: the handlers only ask the watch, and Update copies the
 * watch's position, length and verdict back into the controls. Keys go through the same buttons
 * and speed box as the mouse, so both take the same path. The controls refuse focus, which leaves
 * the keyboard to the window.
 */
#include "shell/play/ReplayBar.h"

#include "shell/play/ReplayWatch.h"
#include "shell/texts/ShellTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

// Slider values are tenths of a second: 125 stands for 12500 ms. Seeking multiplies by this and
// Update divides by it.
constexpr int SliderUnit = 100; // milliseconds a step of the slider

// Minutes and two-digit seconds, with the rest cut off: 125999 ms gives 125 s and so 2:05.
QString Clock(std::int64_t ms) {
    const std::int64_t s = ms / 1000;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QToolButton* Button(QWidget* parent, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus); // the keys stay with the window
    return button;
}

} // namespace

TReplayBar::TReplayBar(TReplayWatch& watch, QWidget& window) : QWidget(&window), Watch(watch) {
    setObjectName(QStringLiteral("ReplayBar"));
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(3);
    FPlay = Button(this, "ReplayPlay");
    FStep = Button(this, "ReplayStep");
    FFromHere = Button(this, "ReplayFromHere");
    FClose = Button(this, "ReplayClose");
    FSpeed = new QComboBox(this);
    FSpeed->setObjectName(QStringLiteral("ReplaySpeed"));
    FSpeed->setFocusPolicy(Qt::NoFocus);
    for (double speed : Speeds)
        FSpeed->addItem(QStringLiteral("%1x").arg(speed));
    // Index 1 is the speed 1x. The handler is connected further down, so the watch is not told of
    // this first choice.
    FSpeed->setCurrentIndex(1);
    FSlider = new QSlider(Qt::Horizontal, this);
    FSlider->setObjectName(QStringLiteral("ReplaySlider"));
    FSlider->setFocusPolicy(Qt::NoFocus);
    FTime = new QLabel(this);
    FTime->setTextFormat(Qt::PlainText);
    FVerdict = new QLabel(this);
    FVerdict->setObjectName(QStringLiteral("ReplayVerdict"));
    FVerdict->setTextFormat(Qt::PlainText);
    grid->addWidget(FPlay, 0, 0);
    grid->addWidget(FSpeed, 0, 1);
    grid->addWidget(FStep, 0, 2);
    grid->addWidget(FClose, 0, 3);
    grid->addWidget(FSlider, 1, 0, 1, 3);
    grid->addWidget(FTime, 1, 3);
    grid->addWidget(FFromHere, 2, 0, 1, 2);
    grid->addWidget(FVerdict, 2, 2, 1, 2);

    connect(FPlay, &QToolButton::clicked, this, [this] {
        // At the end there is nothing left to play, so the replay goes back to the start first;
        // Playing is read only after that seek.
        if (Watch.AtEnd())
            Watch.Seek(0);
        Watch.SetPlaying(!Watch.Playing());
    });
    connect(FStep, &QToolButton::clicked, this, [this] { Watch.StepFigure(); });
    connect(FFromHere, &QToolButton::clicked, this, [this] { Watch.PlayFromHere(); });
    connect(FClose, &QToolButton::clicked, this, [this] { Watch.Stop(); });
    connect(FSpeed, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The box reports -1 when nothing is selected, which must not index Speeds.
        if (i >= 0 && i < static_cast<int>(std::size(Speeds)))
            Watch.SetSpeed(Speeds[i]);
    });
    // A drag seeks where it is let go; a click on the groove or a key seeks at once.
    connect(FSlider, &QSlider::sliderReleased, this,
            [this] { Watch.Seek(std::int64_t{FSlider->value()} * SliderUnit); });
    // Qt emits actionTriggered before the slider's value has changed, so the seek is queued and
    // reads the new value afterwards. Moves of a drag are left out here, since the release seeks
    // for them.
    connect(FSlider, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove && !FUpdating)
            QMetaObject::invokeMethod(
                this, [this] { Watch.Seek(std::int64_t{FSlider->value()} * SliderUnit); },
                Qt::QueuedConnection);
    });
    // Needs the buttons and the speed box to exist, so it comes after they are made.
    ApplyTexts();
    hide();
}

void TReplayBar::ApplyTexts() {
    FStep->setText(ShellText("Replays", "Step"));
    FFromHere->setText(ShellText("Replays", "FromHere"));
    FClose->setText(ShellText("Replays", "Close"));
    FSpeed->setToolTip(ShellText("Replays", "Speed"));
    FPlay->setText(ShellText("Replays", Watch.Playing() ? "Pause" : "Play"));
    // The verdict's words are set in Update, so a change of language has to run it as well.
    if (Watch.Active())
        Update();
}

// Centres the bar on the field but never makes it narrower than its contents. A field 200 wide at
// x 20 with a bar of 300 gives 20 - 50 = -30, which becomes 0, so the bar starts at the window's
// left edge.
void TReplayBar::Place(const QRect& field) {
    setFixedWidth(std::max(field.width(), sizeHint().width()));
    adjustSize();
    const int x = field.x() + (field.width() - width()) / 2;
    move(std::max(0, x), field.y());
    raise();
    show();
}

void TReplayBar::Update() {
    if (!Watch.Active()) {
        hide();
        return;
    }
    // While this is set, the slider's action handler does not seek, so showing a position cannot
    // turn into a request for it.
    FUpdating = true;
    FPlay->setText(ShellText("Replays", Watch.Playing() ? "Pause" : "Play"));
    FSlider->setRange(0, static_cast<int>(Watch.Length() / SliderUnit));
    // A handle the player is dragging stays where the player holds it, even as the replay goes on.
    if (!FSlider->isSliderDown())
        FSlider->setValue(static_cast<int>(Watch.Position() / SliderUnit));
    FTime->setText(Clock(Watch.Position()) + QStringLiteral(" / ") + Clock(Watch.Length()));
    FVerdict->setText(ShellText("Replays", Watch.Verified() ? "Verified" : "Mismatch"));
    FStep->setEnabled(!Watch.AtEnd());
    FFromHere->setEnabled(!Watch.AtEnd());
    FUpdating = false;
}

// Returns false for actions the bar has no use for and while no replay is active, so the caller
// can treat the key as its own.
bool TReplayBar::Key(std::optional<TGameAction> action) {
    if (!action || !Watch.Active())
        return false;
    const int speed = FSpeed->currentIndex();
    switch (*action) {
    case TGameAction::Pause:
        FPlay->click();
        return true;
    case TGameAction::Right:
        // A new index reaches the watch through the box's own signal. At the fastest speed, index
        // 4, min(5, 4) stays at 4 and nothing is sent.
        FSpeed->setCurrentIndex(std::min(speed + 1, static_cast<int>(std::size(Speeds)) - 1));
        return true;
    case TGameAction::Left:
        FSpeed->setCurrentIndex(std::max(speed - 1, 0));
        return true;
    case TGameAction::FallFast:
        // At the end the button is disabled and the click does nothing, but the key still counts
        // as the bar's.
        FStep->click();
        return true;
    default:
        return false;
    }
}
