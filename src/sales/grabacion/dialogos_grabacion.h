#pragma once
// The two dialogs the save command puts to the operator before the totals, without their windows:
// the MiPyME transmission system and the delivery data. The operator of a save shows them
// (OperadorGrabacion::EligeTransmision, ::DatosEntrega); their texts stay for the command.

#include "sales/comun/arranque_ventas.h"
#include "sales/escritura/operador_grabacion.h"

#include <array>
#include <functional>
#include <QString>
#include <QStringList>

namespace Ventas {

// FrmSistemaDeTransmisionFacturaDeCredito, the choice of the transmission system of a MiPyME
// credit document: two items, each followed by 100 blanks and its code. A fresh instance has the
// item of the code given selected (its last four characters, trimmed, equal to the code trimmed,
// any case; none when no item has it), or the first one when no code is given. Aceptar takes the
// last four characters of the chosen item (" SCA" or " ADC"); Cancelar leaves the choice as it was.
class FrmSistemaDeTransmisionFacturaDeCredito {
public:
    static QString Titulo() { return QStringLiteral("Tipo de transmision Factura de Credito MiPyme"); }
    explicit FrmSistemaDeTransmisionFacturaDeCredito(const QString &Preseleccion = QString());
    QStringList List;
    int ListIndex = 0;
    QString pSistemaDeTransmisionMiPymeFCE;
    bool pAcepto = false;
    void Aceptar();
    void Cancelar();
};

// FrmDatosReparto, the delivery data dialog "Datos de Entrega": its five text boxes, the driver's
// name beside his code, the field check, the lookups and whether the operator accepted. The instance
// the menu "Datos de Entrega y Zona" leaves loaded is the one the save finds; the save releases it.
// Accept and cancel only hide the window: the texts stay for the caller.
//
//   FrmDatosReparto d;
//   d.TxtFields[FrmDatosReparto::Chofer] = "  7";
//   d.Carga();                                      // texts trimmed; LblChofer "..."
//   d.TeclaEnCampo(FrmDatosReparto::Chofer, 13);    // looked up: LblChofer "PEREZ JUAN"
//   d.CmdAceptar_Click();                           // true: Aceptar, the window may hide
struct FrmDatosReparto {
    static constexpr int FechaEntrega = 0, Lugar1 = 1, Lugar2 = 2, Chofer = 3, Zona = 4;
    static constexpr std::array<int, 5> MaxLength{10, 100, 100, 4, 0};
    static constexpr std::array<const char *, 5> DataField{"FechaEntrega", "Lugar1", "Lugar2", "Chofer",
                                                           "ZONA"};
    static constexpr std::array<const char *, 5> Tag{"FECHA", "", "", "MA_CHOFERES", "ZONA"};
    std::array<QString, 5> TxtFields;
    bool Aceptar = false;
    bool lHayError = false;                    // the last field check refused its value
    QString LblChofer = QStringLiteral("..."); // the driver's surname and names beside his code
    int Actual = Chofer;                       // the current control (the box last entered)
    // Who is told of a refused value; null: operadorSinFormulario().
    OperadorGrabacion *operador = nullptr;

    // The lookups of Consultar and the setting of accept; unset ones take the program's: the date
    // prompt, the zones of the accounts' additional data, the table lookup of the tag, ModGlobal::Cfg.
    struct Consultas {
        std::function<QString()> PideFecha;
        std::function<QString()> Zona;
        std::function<QString(const QString &tabla)> Tabla;
        LectorAjuste cfg;
    } consultas;

    // The load: boxes 0 to 3 trimmed (the zone is not).
    void Carga();
    // The field check of a box by its DataField: a driver in MA_CHOFERES (his name into LblChofer,
    // "..." for none), a delivery date that is a date or empty; a refusal is told and sets lHayError.
    void CampoValida(int indice);
    // A key in a box: the box becomes the current control; a key that leaves a field (Enter, Up,
    // Down) runs the field check. True when the focus may move on.
    bool TeclaEnCampo(int indice, int KeyCode);
    // The lookup of the current control by its tag; true when it wrote a value into the box (the
    // caller then simulates Enter on it). A cancelled lookup leaves the box as it was.
    bool Consultar();
    // Accept: the date, the driver the setting CHOFER_OBLIGATORIO_REPARTO demands and a driver typed
    // without leaving his box are checked; true when accepted (Aceptar set).
    bool CmdAceptar_Click();
    void CmdCancelar_Click() { Aceptar = false; }
};

} // namespace Ventas
