#pragma once
// How much memory a piece of work takes at its peak, as the kernel counts it.
#include <QByteArray>
#include <QFile>
#include <functional>

inline qint64 StatusKilobytes(const QByteArray& key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// How far the resident memory rises above its level at the start while `work` runs, in bytes;
// -1 when it cannot be measured. The kernel's peak is reset to the current level first (Linux
// 4.0 and later).
inline qint64 PeakGrowth(const std::function<void()>& work) {
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1 || !reset.flush())
        return -1;
    const qint64 before = StatusKilobytes("VmRSS:");
    work();
    const qint64 peak = StatusKilobytes("VmHWM:");
    return before < 0 || peak < 0 ? -1 : (peak - before) * 1024;
}
