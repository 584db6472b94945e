#pragma once
// TbrCargaCpte: the command of the sales form's pending-documents toolbar, without its window. Each
// of the eight buttons (Index 1 to 8) builds the filter of the document picker for its kind, asks
// its questions or hands the work to another routine, calls the picker through the form's
// ClsCmnCptes, and hands the document to load to the form; RechazaCarga is the refusal exit the
// later checks share. The form reaches it through MenuVadoza's TbrCargaCpte_ButtonClick (its
// toolbar, its "Pendientes" menu, the supplier-debit batch and the save's follow-up).
//
//   TbrCargaCpte comando(anfitrion, cmn);       // anfitrion: the form (AnfitrionCargaCpte)
//   comando.TbrCargaCpte_ButtonClick(3);        // pending delivery notes of the customer
//
// Every value taken from a field, a setting or the form enters a condition quoted by the data
// layer; the conditions are kept as a list and joined when the picker is called: one appended to a
// blank filter stands alone, otherwise it is joined by " AND ". Every load that reaches the end of
// the command takes a picked pending supplier credit note ("NCPE") into the form, and then ends
// with the finishing steps: the save item on, the line-insertion menus locked when
// the loaded lines may not grow, and the customer-specific order split when it is configured.
//
// The steps run under one error trap: the progress notice is closed, then the data layer's error box
// (DB_Dll::TratamientoErrores, label "TbarCargaCpte", Abort, Retry and Ignore) asks; Retry runs the
// failed step again, Ignore goes on with the next one, and Abort leaves the command at once without
// the finishing steps (the save item keeps the state it had).

#include "db/condicion.h"

#include <optional>
#include <QString>
#include <QStringList>

class ClsCmnCptes;
namespace ModGlobal {
class TrampaErrores;
}

// The form's state the command reads: flags of its load, of its new-document routine and of the
// menu, the supplier-debit batch's record and the heading accounts.
struct BanderasCargaCpte {
    bool mRemitoTransporte = false; // transport-delivery mode (the launch mode or the type "RM-O")
    bool mCpteProveedor = false;    // supplier-side document
    bool mFacRMConsDefault = false;
    bool mFacRMConsOpcional = false;
    bool mFacPRConsOpcional = false;
    bool mSoloPedidosPreparados = false;
    bool mSoloNotasPedidoCD = false;
    bool mRemitoTransferencia = false;
    bool mDevolucionEnComodato = false;
    bool mRemitosContado = false; // only while "Remitos Pendientes CONTADO" runs button 3
    bool mUsaCertificadoAvance = false;
    QString mCuentaCtroDist;
    bool gCargaPorLote = false; // the supplier-debit batch runs; its document:
    QString mDebitoTC;
    QString mDebitoCpte;
    QString gUnegocioDestino; // destination business unit of an order note
    QString gUnidadNegocio;   // the user's business unit
    QString gTituloClientes;
    QString gTituloProveedores;
    // Read again by the finishing steps, after the load.
    bool mSoloLineasOrigen = false;    // the grids hold only the picked document's lines
    bool mBloqueaLineasOrigen = false; // the lines taken from the picked document are locked
};

// What a run hands over to load: the type code, the document and its complement, and the load
// that takes it.
struct DocumentoACargar {
    enum Carga { Comun, Transporte, NotaCreditoPendiente };
    Carga carga = Comun;
    QString TC;
    QString IdComprobante;
    QString IdComplemento;
};

// The sales form as the command reaches it. The routines of other subsystems answer false when the
// program does not have them (the form has told the operator "Opcion no Implementada!"); the
// command then ends with the save item on.
class AnfitrionCargaCpte {
public:
    virtual ~AnfitrionCargaCpte() = default;

    virtual BanderasCargaCpte Banderas() = 0;
    // The text of the header field of that DataField, as it stands.
    virtual QString Campo(const QString &DataField) = 0;
    // The base code of the document type chosen (FNTC).
    virtual QString FNTC() = 0;
    // The caption of lblTC: the type of the documents the form applies ("RM", "RMS", "NCPE").
    virtual QString LblTC() = 0;
    // The form's automatic-lot flag: the setting "AsignacionAutomaticaDeLoteING" was "SI" at its start.
    virtual bool AsignacionAutomaticaDeLoteING() = 0;
    // The command bar's save item (UtilJix1.GrabarEnabled).
    virtual void GrabarEnabled(bool Enabled) = 0;
    // mCuentaValidada and mDesdeRemitoReparto cleared at the start of every run.
    virtual void LimpiaCuentaValidada() = 0;
    virtual void LimpiaDesdeRemitoReparto() = 0;
    // mCertificadoAvance and mIdComplementoTransporte.
    virtual void FijaCertificadoAvance(const QString &valor) = 0;
    virtual void FijaIdComplementoTransporte(const QString &valor) = 0;

    // ---- Routines of other subsystems ------------------------------------------------------------
    // The consolidated pick of several documents of the type ("PR", "OT", "RM") under the filter.
    virtual bool ConsultaSelectiva(const Condicion &Filtro, const QString &TC) = 0;
    // The price-difference check after a consolidated pick of delivery notes.
    virtual bool VerificaDiferenciasPrecios() = 0;
    // The mutual-aid plans to invoice.
    virtual bool CargarMutuales() = 0;
    // The voucher books of the account to invoice (the command then ends with the save item on).
    virtual void CargaBonos(const QString &Cuenta) = 0;
    // The pending-order filter dialog (FrmFiltroOCPend with DesdeVadoza): its Whr, each condition
    // beginning with " and " ("" when nothing was typed); nullopt when the program has none.
    virtual std::optional<QString> FiltroOCPend(bool DesdeVadoza) = 0;
    // How a load ended.
    enum class FinCarga {
        Completa,     // it reached the end: the finishing steps follow
        Terminada,    // refused or ended on its own (it set the save item)
        NoDisponible, // the program has no such load (the operator has been told)
    };
    // The load of the document picked; its steps run through the command's trap.
    virtual FinCarga CargaComprobante(const DocumentoACargar &documento,
                                      ModGlobal::TrampaErrores &trampa) = 0;
    // The five line-insertion menus disabled (MnuImportar, MnuInsertar, MnuInsertarBorrador,
    // Mnu_LeerBalanza, MnuUltimosPrecios).
    virtual void DeshabilitaInsercion() = 0;
    // The pending supplier credit note of that type and identifier into the form (CargasEntrega).
    virtual void CargaNCPE(const QString &TC, const QString &IdComprobante) = 0;
    // The pick's last step of the customer-specific order split (FrmMvVadoza.Quenda_TrasRecogida:
    // nothing unless "FacturacionPedidosQuenda" is on).
    virtual void Quenda_TrasRecogida() = 0;
    // The document total of the lines just loaded, shown in the form's total label and status bar
    // (the copy itself computes none).
    virtual void MuestraTotal() {}
};

class TbrCargaCpte {
public:
    TbrCargaCpte(AnfitrionCargaCpte &anfitrion, ClsCmnCptes &cmn);

    // The toolbar's click: the work of the button Index (1 to 8).
    void TbrCargaCpte_ButtonClick(int Index);
    // The refusal exit: the text ("Aviso al Operador!!!", critical icon, OK), the save item on; the
    // command ends (the caller returns).
    void RechazaCarga(const QString &Mensaje);

    // The conditions joined with AND (empty ones left out).
    static Condicion UnirCondiciones(const QList<Condicion> &condiciones);
    // The key of the picker normalised to the type code of the document picked.
    static QString NormalizaClave(const QString &clave);

private:
    struct Corrida;
    void trabajo(Corrida &c, int Index);
    bool consultaSelectiva(Corrida &c, const QString &tc);
    void picker(Corrida &c);
    void certificadoAvance(Corrida &c);
    AnfitrionCargaCpte::FinCarga entregar(Corrida &c, ModGlobal::TrampaErrores &t);
    void finaliza(Corrida &c, ModGlobal::TrampaErrores &t);
    void noDisponible();

    AnfitrionCargaCpte &m_anfitrion;
    ClsCmnCptes &m_cmn;
};
