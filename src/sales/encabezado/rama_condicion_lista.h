#pragma once
// The sale condition and price list fields of the sales header, and the fiscal-printer admission
// check that the account and letter branches run. The sale condition gives the document its due
// date, its discount limits and its surcharge; the price list is checked against the document's
// kind of lists and its validity dates and may re-price the lines; the admission check decides
// whether the document is issued on the workstation's fiscal printer and then takes its point of
// sale, number and letter from the printer. They register in the frame's dispatch table (orders
// 12 and 18); what other subsystems do for them comes in through ServiciosCondicionLista and the
// printer seam Rt_PrnFiscal.
//
//   auto ramas = Ventas::RamasCondicionLista::instalar(validacion);
//   ramas->estado.mTipoLista = QStringLiteral("V");
//   validacion.CampoValida(campoCondicion);     // "IDCOND_CPRA_VTA": due date, limits, surcharge
//   // inside the account or letter branch:
//   ramas->AdmisionFiscal(llamada);             // may refuse (the call ends at the error exit)
//
//   auto falso = std::make_unique<Ventas::ControladorFiscalFalso>();
//   falso->puntoVenta = 7;
//   falso->fijarUltimo(QStringLiteral("FC"), QStringLiteral("B"), 120);
//   auto anterior = Ventas::fijarRtPrnFiscal(std::move(falso));
//
// Condition and list codes reach the database only as bound values.

#include "output/fiscal/totales_impresos.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

class GrillaFlex;

namespace ModGlobal {
// The seller's and the sale condition's maximum line discount (percent). The seller check loads
// the first; the sale condition the second.
extern Moneda gDtoMaximoVendedor;
extern Moneda gDtoMaximoCondicion;
} // namespace ModGlobal

namespace Ventas {

// ---- The fiscal printer as the validation reaches it ------------------------------------------

// What the save hands the fiscal printer for a stored document: its key, the payments and the
// discount to print, the invoice a credit note applies to, the card's and the cash payment's names.
struct ImpresionFiscal {
    QString TC, Sucursal, Numero, Letra;
    QString Complemento = QStringLiteral("0");
    int Modo = 3;
    QStringList Textos = QStringList(6); // six texts, passed empty by the save
    Moneda Efectivo, Cheques, Tarjetas, Descuento;
    QString FacturaAplicada;
    QString NombreTarjeta;
    QString NombreEfectivo = QStringLiteral("Efectivo ");
};

// The answer of a print whose total the printer changed.
inline const QString AjustarImportes = QStringLiteral("AJUSTARIMPORTES");

// What the last print knows of its document's close: the printer's number of it when the printer
// told it; sinConfirmar when the close got no answer and the printer could not tell afterwards
// whether it printed it (the print also reports a failure then, but the document may be printed).
struct CierreFiscalVentas {
    bool sinConfirmar = false;
    std::optional<qint64> numero;
};

class Rt_PrnFiscal {
public:
    virtual ~Rt_PrnFiscal() = default;
    // The largest total allowed for a fiscal document of the type; 0: no limit. Default (no printer
    // layer): the setting ImporteMaxTKFis for "TK", ImporteMaxTKFCFis for "TKFC", 0 for the others.
    virtual Moneda ImporteMaximoFiscal(const QString &TC);
    // ModGlobal.LeeImpresoraFiscal: this workstation has a fiscal-printer record. Default: the
    // load's seam (Fiscal()); nothing installed is no printer.
    virtual bool LeeImpresoraFiscal();
    // Asks the printer for its point of sale ("0000") and the next number ("0#######") of the type
    // and letter; a ticket's letter "A", "R" or empty becomes "X". Returns the three joined. A
    // letter the printer does not know leaves the number untouched and returns ""; a printer that
    // cannot be reached gives an empty number. Default (no printer layer): an empty number.
    virtual QString ProximoNumeroFiscal(const QString &TC, QString &Letra, QString &Sucursal,
                                        QString &Numero);
    // The printer's date as six digits, YYMMDD. Default (no printer layer): "" (no date).
    virtual QString ObtieneFechaFiscal() { return QString(); }
    // Shows the fiscal-printer utilities window modally and releases it when it closes. Default (no
    // printer layer): "Opcion no Implementada!".
    virtual void MuestraUtilidadesFiscal();
    // IMPRIMIRCPTEFISCAL: prints the stored document d, of the totals Totales, on the fiscal
    // printer. Ajuste is emptied first. HayError is set when the document was not printed;
    // ImpresoraApagada when the printer did not answer (the operator was asked to switch it on).
    // When the printer's total differs from Totales.total by 0.02 or more, Ajuste is
    // "AJUSTARIMPORTES" and the printer's total, net and VAT amounts are in Totales and in the
    // stored header. Default (no printer layer):
    // "Opcion no Implementada!" and HayError.
    virtual void IMPRIMIRCPTEFISCAL(bool &HayError, const ImpresionFiscal &d, TotalesImpresos &Totales,
                                    bool &ImpresoraApagada, QString &Ajuste);
    // The close of the document of the last IMPRIMIRCPTEFISCAL. Default: confirmed, no number.
    virtual CierreFiscalVentas UltimoCierreFiscal() { return {}; }
    // The last number the printer issued in the series of a type and letter; nullopt when it does
    // not answer, refuses or answers garbage. Default (no printer layer): nullopt.
    virtual std::optional<qint64> UltimoNumeroFiscal(const QString &, const QString &)
    {
        return std::nullopt;
    }
};
Rt_PrnFiscal &rtPrnFiscal();
// Installs a printer layer; the previous one comes back (an empty one puts the default back).
std::unique_ptr<Rt_PrnFiscal> fijarRtPrnFiscal(std::unique_ptr<Rt_PrnFiscal> nuevo);

// A fiscal printer without hardware: its point of sale, the last number issued per type and letter
// and whether it can be reached. Asking for a number issues nothing.
class ControladorFiscalFalso : public Rt_PrnFiscal {
public:
    QHash<QString, Moneda> maximos; // the fiscal maximum by type ("TK" -> 1000); none: no limit
    Moneda ImporteMaximoFiscal(const QString &TC) override { return maximos.value(TC.trimmed().toUpper()); }
    bool tieneRegistro = true; // the workstation's fiscal-printer record exists
    bool alcanzable = true;
    int puntoVenta = 1;
    QHash<QString, qint64> ultimos; // "FC|B" -> 120
    QStringList pedidos;            // every request, "FC|B"
    QString fechaFiscal;            // the date it answers, "YYMMDD"; "" when it gives none

    void fijarUltimo(const QString &tc, const QString &letra, qint64 numero);
    bool LeeImpresoraFiscal() override { return tieneRegistro; }
    QString ProximoNumeroFiscal(const QString &TC, QString &Letra, QString &Sucursal,
                                QString &Numero) override;
    QString ObtieneFechaFiscal() override { return fechaFiscal; }
    int utilidadesMostradas = 0; // times the utilities window was shown
    void MuestraUtilidadesFiscal() override { ++utilidadesMostradas; }

    // How the next prints go: printed; refused (not printed); the printer off; printed with the
    // printer's own total, net and VAT (totalImpreso, netoImpreso, ivaImpreso); the close sent and
    // not confirmed either way.
    enum class Impresion { Imprime, Falla, Apagada, OtrosImportes, SinConfirmar };
    Impresion impresion = Impresion::Imprime;
    Moneda totalImpreso, netoImpreso, ivaImpreso;
    std::vector<ImpresionFiscal> impresos; // every document handed to it
    void IMPRIMIRCPTEFISCAL(bool &HayError, const ImpresionFiscal &d, TotalesImpresos &Totales,
                            bool &ImpresoraApagada, QString &Ajuste) override;
    CierreFiscalVentas UltimoCierreFiscal() override
    {
        return {impresion == Impresion::SinConfirmar, std::nullopt};
    }
    // The last number of `ultimos` ("TK|B"; 0 when none); nullopt when it cannot be reached.
    std::optional<qint64> UltimoNumeroFiscal(const QString &TC, const QString &Letra) override
    {
        if (!alcanzable)
            return std::nullopt;
        return ultimos.value(TC.trimmed().toUpper() + u'|' + Letra.trimmed().toUpper());
    }
};

// ModGlobal.VerificaImpresoraFiscalCpte: reads the workstation's record and, when there is one,
// the type's printer settings; answers true for every type.
bool VerificaImpresoraFiscalCpte(const QString &TC, const QString &Letra);

// ---- The branches ----------------------------------------------------------------------------

// Form state the branches read and write besides EstadoVentas (the price list last accepted is
// EstadoVentas::mListaVigente, the print destination EstadoVentas::LblDestinoDefault).
struct EstadoCondicionLista {
    bool mEnControladorFiscal = false; // the document is issued on the fiscal printer
    bool mImpresoraFiscal = false;     // this workstation has a fiscal printer (read by each check)
    QString lblDescVencimiento = QStringLiteral(" /  /");
    QString mTipoLista = QStringLiteral("V"); // "C": purchase lists
    bool mAnalizandoPresentacion = false;
    GrillaFlex *MSFlexGrid1 = nullptr, *MSFlexGrid3 = nullptr; // tasks and other concepts
};

// Routines of other subsystems. Empty ones take the default written beside each.
struct ServiciosCondicionLista {
    // FrmMvVadoza.CondicionVendedorValido. Empty: Ventas::CondicionVendedorValido on the settings.
    std::function<bool()> CondicionVendedorValido;
    // FrmMvVadoza.ValidoSiRecalculaArticulos with EsLista. Empty: with an article line and outside
    // the pre-save pass it asks and, on Yes, re-prices with the header's price class and list.
    std::function<void(bool EsLista)> ValidoSiRecalculaArticulos;
    // The hourglass (true) and the normal pointer (false).
    std::function<void(bool espera)> PunteroEspera;
    // The due-date label shown with its new caption (estado.lblDescVencimiento).
    std::function<void(const QString &vence)> MuestraVencimiento;
    // ModGlobal.FechaServidor's date. Empty: the server's.
    std::function<QDate()> FechaServidor;
};
KD_SERVICIOS(ServiciosCondicionLista, CondicionVendedorValido, ValidoSiRecalculaArticulos, PunteroEspera,
             MuestraVencimiento)

class RamasCondicionLista {
public:
    explicit RamasCondicionLista(ValidacionCampos &v);

    ValidacionCampos &v;
    EstadoCondicionLista estado;
    ServiciosCondicionLista servicios;
    // Runs before each branch: the form brings estado up to date.
    std::function<void(EstadoCondicionLista &estado)> actualizaEstado;

    // Registers the two branches (this object must outlive the validation's table).
    void registrar();
    // Branches owned by the validation itself: registered, kept alive by its dispatch table.
    static std::shared_ptr<RamasCondicionLista> instalar(ValidacionCampos &v);
    // The branches installed on a validation (the account and letter branches run the sale-condition
    // subroutine and the admission check through them); empty when none is.
    static std::shared_ptr<RamasCondicionLista> instaladas(const ValidacionCampos &v);

    // A new blank document: the document is not on the fiscal printer until the check says so, and
    // has no due date until its condition gives one.
    void NuevoDocumento();

    // The sale condition branch: the subroutine, then the frame's common end.
    void CondicionVenta(LlamadaCampo &c);
    // The sale-condition subroutine (also run by the account branch).
    void SubrutinaCondicionVenta(LlamadaCampo &c);
    // The fiscal-printer admission check (run by the account and letter branches). The point of
    // sale and number enter as the caller has them (the letter branch's key, 4 and 8 digits; the
    // account branch's empty) and come back as the printer gives them.
    void AdmisionFiscal(LlamadaCampo &c, QString &Sucursal, QString &Numero);
    void AdmisionFiscal(LlamadaCampo &c);
    // The price list branch.
    void ListaPrecios(LlamadaCampo &c);
    // Whether the list of the row is valid today; when not, Mensaje and mHayError are set.
    bool ValidaLista(QString &Mensaje, ADODB::Recordset &LrcsTemp);

private:
    QString &campo(const QString &dataField);
    QString ajuste(const QString &clave) const;
    std::int32_t cuentaItems() const;
    void validoSiRecalcula(bool EsLista);
    void puntero(bool espera);
    void vencimiento(const QString &texto);
};

} // namespace Ventas
