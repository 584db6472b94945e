#pragma once
// The first half of the sales form's load, without windows: login when the form is the first
// window, the schema check, the settings, the operating date, the launch value and flags, the
// document named on the command line, the document-type list with its default choice and the tab
// positions. What the platform or another subsystem does is reached through EntornoCarga.
//
//   Ventas::EstadoVentas f;
//   f.pLlamadaInterna = true;
//   f.gLineaDeComando = QStringLiteral("@ParametroAdicional=SoloRemitos;");
//   Ventas::CargaVentas(f, Ventas::EntornoCarga::Programa());

#include "platform/servicios.h"
#include "sales/arranque/disposicion_ventas.h"
#include "sales/comun/frmmvvadoza_estado.h"

namespace Ventas {

struct EntornoCarga {
    LectorAjuste cfg;
    FuenteTipos tipos;
    QString nombreMaquina;
    QString lineaProceso; // the process command line
    // The connect-and-login road of the first window; TomarSesion then brings what the login set
    // (the company's VAT condition, the business unit, the user, the proforma and timber flags) into
    // the environment, which was made before it.
    std::function<void()> IniciarAplicacion;
    std::function<void(EntornoCarga &)> TomarSesion;
    std::function<bool()> ExisteStockOferta; // V_MA_ARTICULOS.StockOferta
    std::function<QDate()> FechaServidor;
    std::function<QString()> FrmFhOperativa; // the operating-date dialog: the date confirmed
    std::function<bool()> LeeImpresoraFiscal;
    std::function<void()> AbrePuertoFiscal;
    std::function<bool(const QString &usuario)> UsuarioModificaListaPrecios;
    std::function<bool()> VerificaCptePedidoReposicion;
    std::int16_t gCondicionIvaEmpresa = 0;
    bool gUsaFacturaProforma = false;
    bool gEsMaderera = false;
    QString gUnidadNegocio;
    QString gUsuarioLogeado;
    bool ejecutableVentasAparte = false;

    // The program's: settings, database, start-up road and clock. `linea` is the command line of the
    // road when the form is the first window; empty takes the process's own.
    static EntornoCarga Programa(const QString &linea = QString());
};
KD_SERVICIOS(EntornoCarga, cfg, IniciarAplicacion, TomarSesion, ExisteStockOferta, FechaServidor,
             FrmFhOperativa, LeeImpresoraFiscal, AbrePuertoFiscal, UsuarioModificaListaPrecios,
             VerificaCptePedidoReposicion)

// The replenishment order type of the point of sale (modTropas.VerificaCptePedidoReposicion), installed
// by the program; EntornoCarga::Programa takes it. Unset: the load answers false (no such type).
void fijarVerificaCptePedidoReposicion(std::function<bool()> rutina);

// The fiscal printer as the load and the blank document reach it: whether this workstation has a
// printer record (ModGlobal.LeeImpresoraFiscal), the opening of its port (Rt_PrnFiscal.AbrePuertoFiscal)
// and the clearing of a document left open on it (Rt_PrnFiscal.CancelaComprobanteAbierto).
// Nothing installed: no fiscal printer.
struct SeamFiscal {
    std::function<bool()> LeeImpresoraFiscal;
    std::function<void()> AbrePuertoFiscal;
    std::function<void()> CancelaComprobanteAbierto;
    // The fiscal documents of this workstation stored and not settled with its printer, settled
    // once the port is open: at the load and before each new document.
    std::function<void()> RegularizaPendientesFiscales;
};
SeamFiscal &Fiscal();

// The blank document's fiscal step (fiscal workstations only): a document left open on the printer
// is cleared, then the port is opened again and the documents waiting for their print are settled,
// in that order.
void CancelaYAbrePuertoFiscal();

// FrmMvVadoza.UsuarioModificaListaPrecios: the user's TA_USUARIOS row has ModificaListaPrecios set;
// false when the row is missing or the value is null.
bool UsuarioModificaListaPrecios(const QString &nombre);

// The operating-date window that EntornoCarga::Programa opens at the load of a point of sale: shown
// modally, then unloaded; the date accepted (the program installs it: hook "Ventas::FrmFhOperativa").
// Returns the one installed before.
std::function<QString()> fijarFrmFhOperativa(std::function<QString()> ventana);

// What the second half of the load reads.
struct ResultadoCarga {
    QString lineaProceso;
    QString lineaEfectiva;
    CpteLineaComando cpte;
    bool mRemitoTR = false; // the launch flag as the launch value set it (FNTC clears it later)
    CaptionsEmpresa empresa;
    PosicionesTab posiciones{};
    int tabInicial = 0;
};

// Runs the steps in their order on the form's state. A schema without StockOferta asks the operator;
// No ends the program through the start-up road's one controlled end. A mode whose list is empty
// selects nothing and tells the operator; the load goes on.
ResultadoCarga CargaVentas(EstadoVentas &f, EntornoCarga &e, int tabActual = 0);

} // namespace Ventas
