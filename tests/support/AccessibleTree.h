#pragma once
// Walks the accessible tree that Qt gives assistive technology for a window (the same tree the
// AT-SPI bridge exports): the controls a player can reach, and which of them have no name.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

// The roles of the things a player works or that hold what is read: each must have a name. (A
// plain label's name is its text; the painted values are checked by name where they are.)
inline bool IsControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::EditableText:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Graphic:
    case QAccessible::Canvas:
    case QAccessible::Dialog:
    case QAccessible::Window:
        return true;
    default:
        return false;
    }
}

// Every accessible object below `root` that is shown, with its path of roles and names.
struct TAccessibleNode {
    QAccessibleInterface* Iface = nullptr;
    std::string Path;
};
inline void WalkShown(QAccessibleInterface* iface, const std::string& path,
                      const std::function<void(const TAccessibleNode&)>& visit, int depth = 0) {
    if (!iface || !iface->isValid() || depth > 40 || iface->state().invisible)
        return;
    const QObject* o = iface->object();
    const std::string here =
        path + "/" +
        (o && !o->objectName().isEmpty() ? o->objectName().toStdString()
                                         : std::string(o ? o->metaObject()->className() : "?")) +
        "[" + iface->text(QAccessible::Name).toStdString() + "]";
    visit({iface, here});
    const int n = iface->childCount();
    for (int i = 0; i < n; ++i)
        WalkShown(iface->child(i), here, visit, depth + 1);
}

inline std::vector<std::string> UnnamedControls(QWidget& window) {
    std::vector<std::string> unnamed;
    WalkShown(QAccessible::queryAccessibleInterface(&window), "", [&](const TAccessibleNode& n) {
        if (IsControlRole(n.Iface->role()) && n.Iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed.push_back(n.Path + " role " + std::to_string(n.Iface->role()));
    });
    return unnamed;
}

inline std::vector<TAccessibleNode> ShownNodes(QWidget& window) {
    std::vector<TAccessibleNode> nodes;
    WalkShown(QAccessible::queryAccessibleInterface(&window), "",
              [&](const TAccessibleNode& n) { nodes.push_back(n); });
    return nodes;
}
