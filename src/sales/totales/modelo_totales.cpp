// The totals dialog's window state: the load set-up, the tab switch, the payment shortcuts and the
// focus handlers of the payment editors.

#include "sales/totales/modelo_totales.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/valor.h"
#include "startup/arranque.h"
#include "startup/configuracion.h"
#include "startup/empresa.h"
#include "util/formato.h"
#include "util/soporte.h"

namespace Ventas {

// Prepares the totals dialog and answers its tab, shortcut and focus events by changing plain
// members that the window then displays. The first touch of a control goes through asegurarCarga
// to Form_Load, whose steps settle the VAT rates, calculate, and only then set visibility, locks,
// captions and default payments from the results. The order of those steps matters, because later
// ones read fields and members that earlier ones fill. Tab switches refresh the total and the
// payment proposal, and a shortcut feeds its account code to the quick entry as if it had been
// typed.
KD_GLOBAL(bool, gCptesAutomaticos, false);

namespace {

// Blank or any other text counts as no; " si " counts as yes.
bool esSi(const QString &valor)
{
    return valor.trimmed().compare(u"SI", Qt::CaseInsensitive) == 0;
}

QString importeFormateado(const QString &texto)
{
    return ModGlobal::FmtMoneda(Valor(ToziJix2::TextoAImporte(texto)), -1);
}

// A trap for the load set-up: error 5 (a focus change on a control not shown yet) is passed over;
// any other goes to the data layer's error dialog labelled "Form_Load".
ModGlobal::TrampaErrores trampaDeCarga()
{
    return ModGlobal::TrampaErrores(QStringLiteral("Form_Load"), [](const ErrorVB &e, const auto &rutina) {
        if (e.Number == 5)
            return int(vbIgnore);
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, rutina));
    });
}

} // namespace

QString textoTotal(const QString &importe)
{
    return QStringLiteral("Total :   ") + importe;
}

QString NombrePropio(const QString &texto)
{
    // A digit also begins a word, so the letter after it stays small: "2DO PISO" becomes "2do
    // Piso".
    QString r = texto.toLower();
    bool inicio = true;
    for (QChar &c : r) {
        if (c.isLetter() || c.isDigit()) {
            if (inicio)
                c = c.toUpper();
            inicio = false;
        } else
            inicio = true;
    }
    return r;
}

// The base class is built first, so its field and label lists already have their final sizes here;
// both vectors share their indexes from then on.
ModeloTotales::ModeloTotales() : CamposProp(TxtFields.size()), lblTotalesVisible(lblTotales.size(), true)
{
    txtEdit2.Name = QStringLiteral("txtEdit2");
    txtEdit2.Visible = false; // the cell editor shows only when a cell is edited
    TxtAux1.Name = QStringLiteral("TxtAux1");
    TxtAux1.DataField = QStringLiteral("codigo");
    TxtAux2.Name = QStringLiteral("TxtAux2");
    TxtAux2.DataField = QStringLiteral("Cantidad");
    // Read-only from the start: every field but the rates, the percentages and ImpDescuento.
    static const char *const editables[] = {
        "AlicIva",           "AlicIVARec",        "AlicIVA2",          "AlicIVA3",        "PorcentDescuento",
        "PorcentDescuento1", "PorcentDescuento2", "PorcentDescuento3", "PorcMDescuento1", "PorcMDescuento2",
        "PorcMDescuento3",   "PorcMDescuento4",   "PorcMDescuento5",   "ImpDescuento"};
    // Everything is locked first and the exceptions are opened afterwards, so a field missing from
    // the list stays read-only.
    for (PropiedadesCaja &p : CamposProp)
        p.Locked = true;
    for (const char *campo : editables)
        fijarBloqueado(campo, false);
}

PropiedadesCaja *ModeloTotales::propiedades(const QString &DataField)
{
    const int i = IndiceCampo(DataField);
    return i < 0 ? nullptr : &CamposProp[i];
}

const PropiedadesCaja *ModeloTotales::propiedades(const QString &DataField) const
{
    const int i = IndiceCampo(DataField);
    return i < 0 ? nullptr : &CamposProp[i];
}

void ModeloTotales::fijarVisible(const char *DataField, bool Visible)
{
    // A name that matches no field is passed over silently, so a misspelt DataField shows up only
    // as a property that does not change.
    if (PropiedadesCaja *p = propiedades(QString::fromLatin1(DataField)))
        p->Visible = Visible;
}

void ModeloTotales::fijarBloqueado(const char *DataField, bool Locked)
{
    if (PropiedadesCaja *p = propiedades(QString::fromLatin1(DataField)))
        p->Locked = Locked;
}

void ModeloTotales::asegurarCarga()
{
    if (m_cargado)
        return;
    // Set before the load runs, so that an overridden control touch during the load returns at
    // once instead of starting another load.
    m_cargado = true;
    // The engine marks the dialog prepared (YaPaso) just before it shows it. A form first loaded
    // by that Show keeps the mark: otherwise the balance would stay the amount to collect given
    // while preparing it, whatever is paid.
    const bool preparado = YaPaso;
    Form_Load();
    // The load steps clear YaPaso, which is why it is read before them and put back after.
    YaPaso = preparado;
}

void ModeloTotales::habilitarCampo(const QString &DataField, bool Enabled)
{
    // Loading first keeps the caller's change: the load sets the enabled state of "Parcial" itself
    // and would overwrite a value given earlier.
    asegurarCarga();
    EstadoTotales::habilitarCampo(DataField, Enabled);
}

void ModeloTotales::textoCampo(const QString &DataField, const QString &Texto)
{
    asegurarCarga();
    EstadoTotales::textoCampo(DataField, Texto);
}

void ModeloTotales::SSTab1TabVisible(int Index, bool Visible)
{
    // The load sets the visibility of tab 1 from pNoHabilitarMediosDePago, so it has to be over
    // before the caller's value is applied.
    asegurarCarga();
    EstadoTotales::SSTab1TabVisible(Index, Visible);
}

void ModeloTotales::Form_Load()
{
    // Marks the load as done for a direct call too. There is no guard here: a second direct call
    // runs every step again.
    m_cargado = true;
    pasosDeCarga();
}

void ModeloTotales::pasosDeCarga()
{
    ModGlobal::TrampaErrores t = trampaDeCarga();
    const auto cfg = [](const char *clave) { return ModGlobal::Cfg(QString::fromLatin1(clave)); };

    // The form's icon and appearance are the window's own.
    t.paso([&] { mIntentosAceptar = 0; });
    // A rate other than zero given by the caller is kept; the setting only fills in for zero.
    t.paso([&] {
        if (ToziJix2::TextoAImporte(pAlicIVA) == Moneda())
            pAlicIVA = cfg("PIVA");
    });
    t.paso([&] { pAlicIVARec = cfg("PIVARec"); });
    // Has to follow the two steps that read the rates from the settings, or they would put back
    // the rates zeroed here.
    t.paso([&] {
        if (ModGlobal::gCondicionIvaEmpresa == 5 || ModGlobal::gCondicionIvaEmpresa == 7) {
            pAlicIVA = QStringLiteral("0");
            pAlicIVARec = QStringLiteral("0");
        }
    });
    t.paso([&] { mMedioDePagoContado = cfg("MedioDePagoContado"); });
    t.paso([&] {
        mDescuentoDiferencial = esSi(cfg("UsaDescuentoDiferencialPorSolapa"));
        mAceptando = false;
        YaPaso = false;
    });
    // The surcharge rate survives only for conditions "2" and "6"; for any other, blank included,
    // it becomes zero before the calculation uses it.
    t.paso([&] {
        const QString c = pCondicionIVA.trimmed();
        if (c != u"2" && c != u"6")
            pAlicIVARec = QStringLiteral("0");
    });
    t.paso([&] { CmdCargaPercepcionesVisible = false; });
    t.paso([&] {
        if (pEsProveedores) {
            CmdCargaPercepcionesVisible = true;
            ChkNoPasarACostoVisible = true;
            setChkNoPasarACosto(0);
        } else {
            // Outside purchases, the second and third VAT lines show only for an amount above
            // zero; zero or a negative amount hides the rate, the amount and the label together.
            // The label numbers are positions in lblTotales and must follow its order.
            const bool iva2 = pImporteIVA2 > Moneda();
            fijarVisible("AlicIVA2", iva2);
            fijarVisible("ImpIVA2", iva2);
            lblTotalesVisible[21] = iva2;
            const bool iva3 = pImporteIVA3 > Moneda();
            fijarVisible("AlicIVA3", iva3);
            fijarVisible("ImpIVA3", iva3);
            lblTotalesVisible[2] = iva3;
        }
    });
    t.paso([&] {
        // The engine's amounts are taken once: a calculation before the load took them already.
        if (!mInstantaneaTomada)
            TomaInstantanea();
        mRecalculaIVA = true;
        mRecalculaIVA2 = true;
    });
    // Runs once the rates and recalculation flags are settled, and before the steps below that
    // read the field texts.
    t.paso([&] { CalcularTotales(true, true); });
    t.paso([&] {
        lbldescServicios.Caption = NombrePropio(cfg("SolapaServicios").trimmed());
        lbldescArticulos.Caption = NombrePropio(cfg("SolapaArticulos").trimmed());
        LblOtrosConceptos.Caption = NombrePropio(cfg("SolapaOConceptos").trimmed());
    });
    t.paso([&] { EstadoTotales::SSTab1TabVisible(1, !pNoHabilitarMediosDePago); });
    t.paso([&] {
        if (SSTab1TabVisible(1)) {
            SSTab1Tab = 1;
            if (pEsFacturaContado) {
                lblVuelto.BackColor = 0;
                lblVuelto.ForeColor = ColorRGB(255, 255, 255);
                TxtAux1.TabIndex = 0;
                TxtAux2.TabIndex = 1;
            }
        }
    });
    // The grid is laid out before the tab handler below moves its column and before the default
    // payments are filled in.
    t.paso([&] { InicializaGrids(); });
    t.paso([&] {
        // SSTab1_Click ignores its argument and reads SSTab1Tab, so the tab must have been
        // selected by now.
        SSTab1_Click(SSTab1TabVisible(1) && pEsFacturaContado ? 1 : 0);
        pCargoMediosDePago = false;
    });
    t.paso([&] {
        fijarVisible("AlicIva", !pTieneTasaIVADiferencial);
        fijarVisible("AlicIVARec", !pTieneTasaIVADiferencial);
    });
    // These amounts can be typed only in purchases; in sales they stay locked and come from the
    // calculation.
    t.paso([&] {
        for (const char *campo :
             {"ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpuestoInt", "NetoGravado", "NetoNoGravado",
              "PercepIVA", "PercepIb", "SubServicios", "SubArticulos", "SubOtrosConceptos"})
            fijarBloqueado(campo, !pEsProveedores);
    });
    t.paso([&] {
        const bool ver = !pEsProveedores && mDescuentoDiferencial;
        for (const char *campo : {"PorcentDescuento1", "PorcentDescuento2", "PorcentDescuento3",
                                  "ImpDescuento1", "ImpDescuento2", "ImpDescuento3"})
            fijarVisible(campo, ver);
        lblPorcDtoVisible = {ver, ver, ver};
    });
    // Taken after the calculation, so the mAnt members start with the texts it left in the fields
    // and not with those from before it.
    t.paso([&] {
        const auto texto = [this](const char *campo) { return textoDeCampo(QString::fromLatin1(campo)); };
        mAntPorcentDescuento = texto("PorcentDescuento");
        mAntPorcentDescuento1 = texto("PorcentDescuento1");
        mAntPorcentDescuento2 = texto("PorcentDescuento2");
        mAntPorcentDescuento3 = texto("PorcentDescuento3");
        mAntAlicIva = texto("AlicIva");
        mAntImporteIVA = texto("ImporteIVA");
        mAntImpIVARec = texto("ImpIVARec");
        mAntImpIVA2 = texto("ImpIVA2");
        mAntImpIVA3 = texto("ImpIVA3");
        mAntImpuestoInt = texto("ImpuestoInt");
        mAntPercepIVA = texto("PercepIVA");
        mAntPercepIb = texto("PercepIb");
        mAntAlicIvaRec = texto("AlicIVARec");
        mAntAlicIVA2 = texto("AlicIVA2");
        mAntAlicIVA3 = texto("AlicIVA3");
    });
    // The index is used directly, without the check propiedades makes, so a field named "Parcial"
    // has to exist.
    t.paso([&] { TxtFields[IndiceCampo(QStringLiteral("Parcial"))].Enabled = pEsProveedores; });
    t.paso([&] {
        if (pEsProveedores)
            lblVuelto.Visible = false;
    });
    t.paso([&] { LBLTOTAL.Caption = textoTotal(importeFormateado(textoDeCampo(QStringLiteral("TOTAL")))); });
    t.paso([&] {
        if (SSTab1TabVisible(1) || pEsFacturaContado) {
            MediosPagoDefault();
            lblVuelto.BackColor = 0;
            lblVuelto.ForeColor = ColorRGB(255, 255, 255);
            TxtAux1.TabIndex = 0;
            TxtAux2.TabIndex = 1;
            // Requests are kept in order and the window takes the last one for a visible control,
            // so this one outranks those made by the tab handler above.
            SetFocus(QStringLiteral("TxtAux1"));
        }
    });
    t.paso([&] { RecalculaPercepcion(false); });
    // An automatic document is accepted once the window is shown (the window runs the accept on a
    // queued call); no keystroke is sent.
    t.paso([&] {
        if (gCptesAutomaticos)
            mAceptarAlMostrar = true;
    });
    t.paso([&] {
        // A rate of exactly 1 keeps the plain title; 1.5 is shown in the title on the other
        // background.
        if (pCotizacion > Moneda(1)) {
            Label2.Caption =
                QStringLiteral("Medios de Pago - Cotizacion Moneda: ") + Valor(pCotizacion).texto();
            Label2.BackColor = ColorRGB(255, 0, 0);
        } else {
            Label2.Caption = QStringLiteral("Medios de Pago");
            Label2.BackColor = ColorRGB(0, 255, 255);
        }
    });
    t.paso([&] {
        // The executable's name is part of the key, so each program has its own setting; only "1"
        // ticks the box.
        const QString v =
            ModGlobal::Cfg(QStringLiteral("ImprimeRecibo_") + ToziJix2::NombreEjecutable()).trimmed();
        ChkImprimeCobranza = v == u"1" ? 1 : 0;
    });
    t.paso([&] { panelDeAtajos(); });
}

// Fills the ten shortcuts from the settings and, only when none is set, from the payment accounts
// in the database. A single configured slot is enough to skip the database list.
void ModeloTotales::panelDeAtajos()
{
    ModGlobal::TrampaErrores t = trampaDeCarga();
    DB_Dll &db = gDB_Dll();
    bool alguno = false;
    for (int i = 0; i < int(Atajos.size()) && t.ok(); ++i)
        t.paso([&] {
            const QString valor =
                ModGlobal::Cfg(QStringLiteral("MpMasUtilizados") + QString::number(i)).trimmed();
            AtajoPago &a = Atajos[i];
            // A blank setting clears only the code label; the slot's Tag and description stay as
            // they were.
            if (valor.isEmpty()) {
                a.LblCod.clear();
                return;
            }
            alguno = true;
            // Tag keeps the code as configured, because ImgMP_Click enters it in the account box
            // and the lookup below searches by it; LblCod is the formatted form for display.
            a.Tag = valor;
            a.LblCod = ToziJix2::CodigoFormateado(valor, ToziJix2::AnchoCodigo);
            // The code goes to the lookup as a value.
            QString sql =
                QStringLiteral("SELECT DESCRIPCION FROM MA_CUENTAS WHERE LTRIM(RTRIM(CodigoOpcional)) = ?");
            ADODB::Recordset rs;
            db.AbrirRecordsetConParametros(sql, rs, {Valor(valor)});
            // An account that is not found still gets its shortcut, with a blank description.
            const QString descripcion =
                rs.Eof() ? QString() : rs.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo();
            db.CierraRecordset(rs);
            a.LblMPDesc = QStringLiteral(" ") + descripcion;
        });
    if (alguno || !t.ok())
        return;

    ADODB::Recordset rs;
    t.paso([&] {
        QString sql = QStringLiteral("SELECT * FROM MA_CUENTAS WHERE NOT MEDIODEPAGO IS NULL AND MEDIODEPAGO "
                                     "<> '' ORDER BY DESCRIPCION ");
        db.AbrirRecordset(sql, rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1, true);
    });
    int n = 0;
    // n counts filled slots, not rows read, and the limit of 9 keeps it inside the ten slots. If
    // the third row has a blank code it uses no slot, and the fourth row goes to slot 2.
    while (t.ok() && rs.State() == ADODB::adStateOpen && !rs.Eof() && n <= 9) {
        t.paso([&] {
            const QString codigo =
                rs.Fields(QStringLiteral("CodigoOpcional")).Value().textoNoNulo().trimmed();
            if (!codigo.isEmpty()) {
                Atajos[n].Tag = codigo;
                Atajos[n].LblCod = ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigo);
                Atajos[n].LblMPDesc =
                    QStringLiteral("  ") +
                    rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo().trimmed();
                ++n;
            }
        });
        if (!t.ok())
            break;
        // Moving on is a step of its own, so a row whose reading raised a passed-over error is
        // still left behind and the loop cannot stay on it.
        t.paso([&] { rs.MoveNext(); });
    }
    db.CierraRecordset(rs);
}

void ModeloTotales::SSTab1_Click(int)
{
    // Errors are ignored step by step, so a failure in one refresh does not keep the rest of the
    // tab switch from running.
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("SSTab1_Click"));
    t.paso([&] {
        mUsaMultiplesDescuentos = esSi(ModGlobal::Cfg(QStringLiteral("UsaMultiplesDescuentosCompras")));
    });
    t.paso([&] { LBLTOTAL.Caption = textoTotal(importeFormateado(textoDeCampo(QStringLiteral("TOTAL")))); });
    // The frame and its title are only hidden here, never shown again.
    t.paso([&] {
        if (!pEsProveedores) {
            Frame1Visible = false;
            Label1Visible = false;
        }
    });
    if (SSTab1Tab == 0)
        t.paso([&] { Caption = QStringLiteral("Totales"); });
    else {
        t.paso([&] { Caption = QStringLiteral("Totales - Carga de Medios de Pago"); });
        // Replaces the caption set above, so it must come after it: a total of 100 at a rate of
        // 1.5 shows 150 on the payments tab, while the totals tab keeps the document's own total.
        t.paso([&] {
            if (pCotizacion > Moneda(1)) {
                pTotalCobrarComanda = pTotal * pCotizacion;
                LBLTOTAL.Caption = textoTotal(ModGlobal::FmtMoneda(Valor(pTotalCobrarComanda), -1));
            }
        });
        t.paso([&] { SetFocus(QStringLiteral("TxtAux1")); });
        t.paso([&] { MuestraVuelto(); });
        t.paso([&] { PropuestaSigueAlSaldo(); });
    }
    // Back on the payments tab the operator is in the quick entry's account box with the proposal,
    // whichever way the tab was chosen; the grid only goes back to its first column.
    if (SSTab1Tab == 1)
        t.paso([&] { MSFlexGrid2.setCol(0); });
    else if (SSTab1Tab == 0)
        t.paso([&] { SetFocus(QStringLiteral("txtfields(1)")); });
}

void ModeloTotales::ImgMP_Click(int Index)
{
    // An Index outside 0 to 9 throws instead of reading past the slots.
    TxtAux1.Text = Atajos.at(std::size_t(Index)).Tag;
    // 13 is Enter, which confirms the code just placed in the box. It needs a variable because the
    // handler takes the key by reference.
    int tecla = 13;
    TxtAux1_KeyPress(tecla);
}

void ModeloTotales::MSFlexGrid2_EnterCell()
{
    // The active box is set first, then prepared for the column the grid has just entered.
    mTxtActivo = RefControl{RefControl::TxtEdit2};
    TextPropiedades(mTxtActivo, MSFlexGrid2.Col());
}

void ModeloTotales::TxtAux1_GotFocus()
{
    TxtAux1.BackColor = ColorVB(ModGlobal::gColorFondoFoco);
    TxtAux1.ForeColor = ColorVB(ModGlobal::gColorLetraFoco);
    TxtAux1.SelStart = 0;
    TxtAux1.SelLength = int(TxtAux1.Text.trimmed().size());
    TxtAux2.BackColor = ColorRGB(255, 255, 255);
    // The quick entry takes over from the grid's editor: a text left in it unconfirmed (or refused)
    // is dropped, as Esc drops it, so that it never lands later on the cell the quick entry fills.
    txtEdit2.Visible = false;
    // The quick entry works on the last row of the grid, whichever row was selected before.
    MSFlexGrid2.setRow(MSFlexGrid2.Rows() - 1);
    MSFlexGrid2.setCol(0);
    TextPropiedades(RefControl{RefControl::TxtAux1}, 0);
    // Set last, so that an MSFlexGrid2_EnterCell run by the moves above cannot leave txtEdit2 as
    // the active box.
    mTxtActivo = RefControl{RefControl::TxtAux1};
}

void ModeloTotales::txtEdit2_LostFocus()
{
    // Only the colours go back to their defaults; the editor's text and visibility are left alone.
    txtEdit2.BackColor = ColorRGB(255, 255, 255);
    txtEdit2.ForeColor = 0;
}

} // namespace Ventas
