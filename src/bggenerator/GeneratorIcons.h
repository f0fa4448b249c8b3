#pragma once
// The generator's tool bar icons: the desktop's icon theme where a standard icon fits,
// otherwise one consistent set of our own drawn here.
#include <QIcon>
#include <QString>

// `name`: the tool button's name without its "TB" suffix ("Save1", "Radial", ...).
QIcon GeneratorIcon(const QString& name);
