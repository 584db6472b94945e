#pragma once
// FrmMenus: the holder of the program's popup menus. It is never shown; a window pops one of its
// menus over its own list or grid, and the chosen item leaves its action word in PRespuesta:
//
//   FrmMenus &m = frmMenus();
//   m.PRespuesta.clear();                       // to tell a dismissed menu from a choice
//   m.menu(QStringLiteral("MNU_CRM"))->exec(QCursor::pos());
//   if (m.PRespuesta.compare(u"Reimpresion", Qt::CaseInsensitive) == 0) ...
//
// A dismissed menu, or an item without action, leaves PRespuesta as it was. Items of the arrays
// filled by callers (MNU_EmergenteIII_Tecnicos, MNU_EmergenteXIMenu, Mnu_Campo, MNU_Operador,
// MNU_OperadorLogico, MNU_VentanaPersonalizada) store their element's tag (the technicians' array:
// its caption, trimmed); element 0 of each is the design's placeholder.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;

class FrmMenus : public QWidget {
public:
    explicit FrmMenus(QWidget *parent = nullptr);

    // The action word of the last chosen item; empty when the holder is loaded.
    QString PRespuesta;

    // Hides the holder.
    void Salir();

    // A menu by its name (without regard to case); nullptr when there is none.
    QMenu *menu(const QString &nombre) const;
    // The names of the menus, in design order.
    QStringList nombresMenus() const { return m_orden; }
    // The item of a menu (submenus included) whose caption equals the text, the "&" of access keys
    // ignored, without regard to case; nullptr when there is none.
    QAction *item(const QString &nombreMenu, const QString &caption) const;

    // An array of elements by its name; nullptr when there is none.
    QList<QAction *> *arreglo(const QString &nombre);
    // Adds an element to an array (after the last one) with its caption and tag; returns it.
    QAction *agregarElemento(const QString &arreglo, const QString &caption, const QString &tag);

private:
    void construir();

    QHash<QString, QMenu *> m_menus; // by name in capitals
    QStringList m_orden;
    QHash<QString, QList<QAction *>> m_arreglos; // by name in capitals
    QHash<QString, QMenu *> m_menuDeArreglo;     // the submenu holding each array
};

// The program's holder, created on first use and kept for the rest of the run (EstadoGlobal's reset
// drops it; the next use creates a fresh one).
FrmMenus &frmMenus();
