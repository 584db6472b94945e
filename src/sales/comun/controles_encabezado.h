#pragma once
// The header controls beyond its text fields, as the form's one state holds them (EstadoVentas
// derives from ControlesEncabezado): the description labels LblDesc, the currency combo, the
// customer line, the VAT-exempt boxes and the print destination caption. The routines that work
// them are in sales/encabezado/encabezado_ventas.h.

#include "platform/valor.h"

#include <array>
#include <QString>
#include <QStringList>

namespace Ventas {

// The currency combo: its list position plus one is the currency code (1 to 5).
struct ComboMoneda {
    QStringList List;
    int ListIndex = -1;
    QString ToolTipText;
    bool Visible = true;
};

// The description labels LblDesc, by position.
inline constexpr int LblDescIdProvincia = 0, LblDescCondicionIva = 1, LblDescIdVendedor = 2,
                     LblDescIdLista = 3, LblDescIdCondCpraVta = 4, LblDescIdMotivoVta = 5,
                     LblDescCodigoMant = 6;

struct ControlesEncabezado {
    std::array<QString, 7> LblDesc; // captions
    QString TxtCliente = QStringLiteral("...");
    ComboMoneda CmbMoneda;
    int ChkInsumosExentos = 0, ChkServiciosExentos = 0, ChkOtrosExentos = 0; // 0 or 1
    QString LblDestinoDefault; // "Destino: " and the print destination of the type
    Valor mZona;               // zone of the header customer
    QString mListaVigente;     // also named mListaAnterior
    QString mMonedaAnterior;   // currency last confirmed for the lines; empty until the first run
};

} // namespace Ventas
