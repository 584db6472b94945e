#include "document/grilla/barra_documento.h"

ModGlobal::BarraEstado BarraEstadoDocumento()
{
    struct Panel {
        const char *clave;
        const char *texto;
        const char *ayuda;
    };
    static constexpr Panel Paneles[] = {
        {"", "", ""},      {"", "Items:", "Haga Doble Click para Ver un detalle de los Item's"},
        {"", "Uds:", ""},  {"", "Descripcion", ""},
        {"M3", "M3", ""},  {"BL", "BL", ""},
        {"KG", "KG", ""},  {"Stock", "Stock:", ""},
        {"", "TOTAL", ""},
    };
    QList<ModGlobal::PanelEstado> paneles;
    for (const Panel &p : Paneles) {
        ModGlobal::PanelEstado e;
        e.Key = QString::fromLatin1(p.clave);
        e.Text = QString::fromLatin1(p.texto);
        e.ToolTipText = QString::fromLatin1(p.ayuda);
        // The detail of the current line takes the room the other panels leave.
        if (paneles.size() == 3)
            e.AutoSize = ModGlobal::AjustePanel::Resorte;
        paneles << e;
    }
    return ModGlobal::BarraEstado(std::move(paneles));
}
