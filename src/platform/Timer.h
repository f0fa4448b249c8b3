#pragma once
// A timer with the rule the game relies on: setting the interval or the enabled state to the
// value it already has changes nothing (the running period goes on); a different value
// restarts the period.
#include <QObject>
#include <QTimer>
#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(int interval = 1000, QObject* parent = nullptr);

    int Interval() const { return FInterval; }
    bool Enabled() const { return FEnabled; }
    void SetInterval(int ms);
    void SetEnabled(bool on);

    // Milliseconds until the next tick while enabled, -1 otherwise.
    int RemainingTime() const;

    int Tag = 0;
    std::function<void()> OnTimer;

private:
    void Restart();

    QTimer FTimer;
    int FInterval;
    bool FEnabled = false;
};
