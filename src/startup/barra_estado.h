#pragma once
// The status bar of the main windows (the sales window, the article query, the carcass confirmation
// and packing stations) and ActualizaBarraEstado, which fills it with the server, database, user and
// cash desk in use and the program version.
//
// BarraEstado holds the panels without any widget, so the routine runs the same on a window's bar
// and in a test; the window's widget (BarraEstadoVentana, barra_estado_ui.h) shows a BarraEstado
// and is told of every change.

#include <functional>
#include <QList>
#include <QString>
#include <utility>

namespace ModGlobal {

// How the window shows a panel's width, as the status-bar control's AutoSize does: the Width set,
// as wide as its text, or the room the other panels leave.
enum class AjustePanel { Ninguno, Contenido, Resorte };

// One panel of the bar. Width is in twips, as the bar's.
struct PanelEstado {
    QString Key;
    double Width = 0;
    QString Text;
    QString ToolTipText;
    bool Fecha = false; // shows the current date by itself
    AjustePanel AutoSize = AjustePanel::Contenido;
};

class BarraEstado {
public:
    // The seven panels of the main windows: "VERSION", "SERVER", "BASEDEDATOS", "USUARIO", "CAJA",
    // the date panel (no key) and "MENSAJE". Each is as wide as its text; "MENSAJE" takes the rest.
    BarraEstado();
    // A bar with the given panels, in order (the status bars of other windows).
    explicit BarraEstado(QList<PanelEstado> paneles) : m_paneles(std::move(paneles)) {}

    // The bar's width in twips (the window's widget keeps it current).
    double Width = 0;

    int Count() const { return int(m_paneles.size()); }
    // A panel by its position, from 1; by its key (any letter case). A position or key that is not
    // there raises error 35600 / 35601, as the control does.
    PanelEstado &Panels(int Indice);
    PanelEstado &Panels(const QString &Key);
    const QList<PanelEstado> &paneles() const { return m_paneles; }
    void quitarPanel(const QString &Key); // a window designed without that panel

    // Called after every change made through ActualizaBarraEstado (the widget repaints).
    std::function<void()> alCambiar;

private:
    QList<PanelEstado> m_paneles;
};

// Fills the bar: the message always; the rest only while the "SERVER" panel is empty (a caller that
// wants the bar refilled, after a change of user, empties it first). Makes sure the cash desk in use
// (gCaja, "1" when empty) has its row in V_TA_Cajas. The user shows by its name as stored in
// TA_USUARIOS (as typed when it has no row); an embedded database file by its name, with its full
// path as the panel's tip. Every failing step is skipped silently.
void ActualizaBarraEstado(BarraEstado &Barra, QString &Mensaje);

// The version panel's text of a version "major.minor.revision" (missing parts read 0):
// "V.1.2.3".
QString TextoVersion(const QString &version);

} // namespace ModGlobal
