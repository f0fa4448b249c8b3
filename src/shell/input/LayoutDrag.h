#pragma once
// Moving buttons and labels with the mouse: a Ctrl + left press grabs a control, and while the
// button is held the control follows the mouse with the grabbed point under the cursor. The
// control the mouse last entered is the selected control, the target of the font and place
// hotkeys. Any widget can take part; a picture that stands for a control hands its mouse to
// that control and moves with it.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <vector>

class TLayoutDrag : public QObject {
    Q_OBJECT
public:
    explicit TLayoutDrag(QObject* parent = nullptr);

    // The mouse on `source` selects and moves `control` (the source itself when null). With
    // `pressByOwner` the press is not taken here: the owner does its own work first and then
    // calls PressAfterOwner (buttons whose press also plays the game).
    void EnableLayoutDrag(QWidget* source, QWidget* control = nullptr, bool pressByOwner = false);

    // The rules' handlers; positions are in the sender's own coordinates.
    void ControlMouseEnter(QWidget* sender);
    void ControlMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                          QPoint pos);
    void ControlMouseMove(QWidget* sender, QPoint pos);
    void ControlMouseUp();
    // The deferred press of a source registered with `pressByOwner`, as it was recorded.
    void PressAfterOwner(QWidget* source);

    // The selected control; null only when it was destroyed.
    QWidget* Control() const { return FControl; }
    void SetControl(QWidget* control) { FControl = control; }
    // A control is being moved; where it was grabbed, in its own coordinates.
    bool Mouse_Down = false;
    QPoint Mouse_Point;
    // Whether the last press on a registered control was made with Ctrl (a Ctrl-click
    // belongs to moving, not to the control's own action).
    bool LastPressWithCtrl() const { return FLastPressCtrl; }

signals:
    // A control (and what stands for it) was moved.
    void Moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSource {
        QPointer<QWidget> Source, Control;
        bool PressByOwner = false;
        Qt::MouseButton Button = Qt::NoButton;
        Qt::KeyboardModifiers Modifiers;
        QPoint Pos;
    };
    TSource* Find(QObject* source);
    // Moves the control and every source that stands for it by the same offset.
    void MoveBy(QWidget* control, QPoint delta);

    std::vector<TSource> Sources;
    QPointer<QWidget> FControl;
    QPointer<QWidget> Moving; // the source the held press started on
    bool FLastPressCtrl = false;
};
