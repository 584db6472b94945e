#pragma once
// The document types of the sales form: the item format of the type combo (caption, 30 blanks, item
// code), the base code and mode flags of an item (FNTC), the list each launch mode offers with its
// default choice, and the small choosers around it. Widget-free: the combo's items are a QStringList.
//
//   auto t = Ventas::TipoDeItem(Ventas::ItemTC(QStringLiteral("E-Factura"), QStringLiteral("EFC")));
//   // t.base == "FC", t.gEsCpteElectronico == true

#include "sales/comun/arranque_ventas.h"

#include <functional>
#include <QStringList>
#include <utility>
#include <vector>

namespace Ventas {

// "caption" + 30 blanks + code.
QString ItemTC(const QString &caption, const QString &codigo);
// The last four characters of an item, trimmed.
QString CodigoDeItem(const QString &item);

// What FNTC makes of an item code (rows tested in order, case ignored).
struct TipoBase {
    QString base;
    bool gEsCpteElectronico = false;
    bool gEsCpteMiPyme = false;
    bool mEsFacturaContado = false;
    bool mEsFacturaYRemito = false;
    bool mEsFacturaAnticipo = false;
    bool mEsRemitoTransporte = false;
    bool mEsRemitoProformaContado = false;
    bool mRemitoTR = false;
    bool mSoloRemitos = false; // only set, never cleared ("RM-O")
    bool sucursal9999 = false; // the "Sucursal" header field receives "9999"

    bool operator==(const TipoBase &) const = default;
};
// An unknown code is returned as it is, with every flag cleared. mModificacionFacturas clears the
// electronic flag (the MiPyME one stays).
TipoBase TipoDeItem(const QString &item, bool mModificacionFacturas = false);

// The position of the first item whose code equals codigo trimmed (case ignored); 0 when none.
int ObtieneIndexTC(const QStringList &items, const QString &codigo);

// What the list consults of the database and the settings. In the program: existeCpteTabla,
// DB_Dll::DatosTabla on V_TA_CPTE.LETRAS, the further sales types of V_TA_CPTE and ModGlobal::Cfg.
struct FuenteTipos {
    std::function<bool(const QString &)> definido;
    std::function<bool(const QString &)> tieneLetras;
    std::function<std::vector<std::pair<QString, QString>>()> tiposBase; // (Codigo, Descripcion)
    LectorAjuste cfg;
};
// The program's source on the main connection.
FuenteTipos FuenteTiposPrograma();

// The document-type table V_TA_CPTE has the type (trimmed comparison); blanks give false without a
// query.
bool existeCpteTabla(const QString &TC);

// Inputs of the list beside the launch flags.
struct ContextoTipos {
    bool gUsaFacturaProforma = false;
    bool gEsMaderera = false;
    bool mTieneImpresoraFiscal = false;
    bool ejecutableVentasAparte = false; // the suite's separate sales executable: no ticket items
};
// The items of the launch mode (general list or the mode's single row). "RemitoTransferencia" sets
// mSoloNotasPedidoCD in b.
QStringList ListaTiposModo(BanderasLanzamiento &b, const ContextoTipos &c, const FuenteTipos &f);
// The ticket and electronic items added after the mode's items.
void AgregaTiposTicketYElectronicos(QStringList &items, const BanderasLanzamiento &b, const ContextoTipos &c,
                                    const FuenteTipos &f);
// The default selection; -1 when the list is empty (the caller tells the operator).
int SeleccionInicialTC(const QStringList &items, const BanderasLanzamiento &b, const ContextoTipos &c,
                       const FuenteTipos &f);

// The computer's default type key: computer name in upper case, "_", "CUVX_CPTE_PC".
QString ClaveCpteDefault(const QString &nombreMaquina);
// The code BuscaCpteDefault selects: the stored default, "eFC" with "USAFCELECTRONICA" when none.
QString CodigoCpteDefault(const LectorAjuste &cfg, const QString &nombreMaquina);

// The middle caption: hidden unless "FacturacionPedidosQuenda"; colours as RGB.
struct MensajeMedioTexto {
    bool visible = false;
    QString caption;
    unsigned fondo = 0x0000FF;
    unsigned letra = 0xFFFFFF;
};
MensajeMedioTexto MensajeMedio(const QString &mensaje, bool mFacturacionPedidosQuenda,
                               const QString &gParametroAdicional);

} // namespace Ventas
