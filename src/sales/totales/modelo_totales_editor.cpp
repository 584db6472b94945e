// The payment grid's cell editor of the totals dialog: the editor properties of each column, where
// the editor opens and where it does not, the moves after a confirmed value, Delete and Insert on
// the grid, and the grid's and the editor's events. The editor is model state only (visible,
// text, caret, DataField, Tag, MaxLength); while visible it lies over the grid's current cell, and
// the window lays its line edit there from the grid's geometry.

#include "db/db_dll.h"
#include "document/numeracion/ast_valores.h"
#include "platform/teclas_vb.h"
#include "platform/tozijix2_campos.h"
#include "platform/trampa.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/totales/modelo_totales.h"
#include "sales/totales/modmediosdepago.h"
#include "startup/arranque.h"
#include "util/globales.h"

namespace Ventas {

using namespace ModMediosDePago;

namespace {

using TeclasVB::TeclaEnter;
using TeclasVB::TeclaEscape;
constexpr int vbKeyUp = 38;
constexpr int vbKeyDown = 40;
constexpr int vbKeyInsert = 45;
constexpr int vbKeyDelete = 46;

// The trap of the placement and the navigation: an invalid call (error 5, such as the focus on a
// hidden control) is passed over; anything else goes to the data layer's error dialog.
ModGlobal::TrampaErrores trampaEditor(const QString &rutina)
{
    return ModGlobal::TrampaErrores(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        if (e.Number == 5)
            return int(vbIgnore);
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
    });
}

ModGlobal::TrampaErrores trampaDatos(const QString &rutina)
{
    return ModGlobal::TrampaErrores(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
    });
}

using AyudasVentas::igualRecortado;

// The payment-kind tests on the short account code of a line.
bool esEfectivoOTarjeta(const QString &cuenta)
{
    QString descripcion;
    return ast::EsMedioPagoEfectivo(cuenta, descripcion) || ast::EsMedioPagoTarjeta(cuenta, descripcion);
}

bool esChequeDeCartera(const QString &cuenta)
{
    QString descripcion, codigo;
    return ast::EsMedioPagoCheque(cuenta, descripcion) &&
           !ast::EsMedioPagoChequePropio(cuenta, codigo, descripcion);
}

bool enColumnas(int col, std::initializer_list<int> columnas)
{
    for (int c : columnas)
        if (c == col)
            return true;
    return false;
}

// A grid without its window has no height: nothing is cut off then, and there must be a row to
// scroll to.
void desplazarSiCortada(GrillaFlex &g)
{
    if (g.Height() > 0 && g.Height() < g.CellTop() + g.CellHeight() && g.TopRow() + 1 < g.Rows())
        g.setTopRow(g.TopRow() + 1);
}

} // namespace

CajaTexto *ModeloTotales::caja(const RefControl &Texto)
{
    switch (Texto.tipo) {
    case RefControl::TxtEdit2:
        return &txtEdit2;
    case RefControl::TxtAux1:
        return &TxtAux1;
    case RefControl::TxtAux2:
        return &TxtAux2;
    case RefControl::Campo:
        break;
    }
    return nullptr;
}

void ModeloTotales::FiltroTecla(CajaTexto &caja, int &KeyAscii)
{
    if (KeyAscii >= 0 && KeyAscii < 32) {
        if (KeyAscii != TeclasVB::TeclaRetroceso && KeyAscii != TeclasVB::TeclaEnter &&
            KeyAscii != TeclasVB::TeclaEscape)
            KeyAscii = 0;
        return;
    }
    if (caja.MaxLength > 0 && caja.Text.size() - caja.SelLength >= caja.MaxLength)
        KeyAscii = 0;
}

void ModeloTotales::EventosPendientes()
{
}

void ModeloTotales::TextPropiedades(const RefControl &Texto, int Columna)
{
    CajaTexto *c = caja(Texto);
    if (!c)
        return;
    const QString nombre = c->Name.trimmed();
    if (!igualRecortado(nombre, "TxtEdit2") && !igualRecortado(nombre, "TXTAUX1") &&
        !igualRecortado(nombre, "TXTAUX2"))
        return;
    c->DataField.clear();
    c->Tag.clear();
    c->MaxLength = 0;
    struct Propiedad {
        int col;
        const char *DataField;
        const char *Tag;
        int MaxLength;
    };
    static constexpr Propiedad tabla[] = {
        {ColCpte, "MP_Cuenta", "", 4},
        {ColDescripcion, "MP_Descripcion", "", 0},
        {ColCodBanco, "MP_Banco", "V_TA_BANCOS", 4},
        {ColSerie, "MP_Serie", "Serie", 8},
        {ColNumero, "MP_Comprobante", "", 0},
        {ColVencimiento, "MP_Vencimiento", "FECHA", 10},
        {ColImporte, "MP_Importe", "", 0},
        {ColClearing, "MP_CLEARING", "", 0},
    };
    for (const Propiedad &p : tabla)
        if (p.col == Columna) {
            c->DataField = QLatin1String(p.DataField);
            c->Tag = QLatin1String(p.Tag);
            c->MaxLength = p.MaxLength;
        }
}

void ModeloTotales::MsflexGridEdt(GrillaFlex &MsFlexGrid, const RefControl &Edt, int &KeyAscii)
{
    enum class Accion { Nada, Abrir, SiguienteFila, SiguienteFilaConDefault };
    GrillaFlex &g = MsFlexGrid;
    auto t = trampaEditor(QStringLiteral("MSFLEXGRIDEDT"));
    Accion accion = Accion::Abrir;
    if (&g == &MSFlexGrid2) {
        accion = Accion::Nada;
        t.paso([&] {
            const int col = g.Col();
            const QString cuenta = g.TextMatrix(g.Row(), ColCpte);
            const bool extranjera = col == ColImporte && g.Numero(g.Row(), ColMoneda) > 1;
            if (!pEsProveedores) {
                if (enColumnas(col, {ColDescripcion, ColBanco}))
                    return;
                if (enColumnas(col, {ColCodBanco, ColSerie, ColNumero, ColVencimiento, ColClearing}) &&
                    esEfectivoOTarjeta(cuenta))
                    return;
                if ((igualRecortado(cuenta, "CB") || igualRecortado(cuenta, "NC")) &&
                    enColumnas(col, {ColSerie, ColClearing}))
                    return;
                accion = extranjera ? Accion::SiguienteFilaConDefault : Accion::Abrir;
            } else {
                if (enColumnas(col, {ColDescripcion, ColBanco, ColMedioDePago}))
                    return;
                if (enColumnas(col, {ColCodBanco, ColSerie, ColNumero, ColVencimiento, ColClearing}) &&
                    esEfectivoOTarjeta(cuenta))
                    return;
                if (enColumnas(col, {ColVencimiento, ColImporte, ColClearing}) && esChequeDeCartera(cuenta))
                    return;
                if ((igualRecortado(cuenta, "PG") || igualRecortado(cuenta, "NCC")) &&
                    enColumnas(col, {ColSerie, ColClearing}))
                    return;
                accion = extranjera ? Accion::SiguienteFila : Accion::Abrir;
            }
        });
    }
    if (accion == Accion::SiguienteFila || accion == Accion::SiguienteFilaConDefault) {
        t.paso([&] {
            if (g.Row() < g.Rows() - 1)
                g.setRow(g.Row() + 1);
            else {
                g.setRows(g.Rows() + 1);
                g.setRow(g.Rows() - 1);
            }
        });
        t.paso([&] { g.setCol(0); });
        if (accion == Accion::SiguienteFilaConDefault && pEsFacturaContado)
            t.paso([&] { MediosPagoDefault(); });
        return;
    }
    if (accion != Accion::Abrir)
        return;
    CajaTexto *c = caja(Edt);
    if (!c)
        return;
    t.paso([&] { c->Visible = true; });
    t.paso([&] { TextPropiedades(Edt, g.Col()); });
    t.paso([&] {
        if (KeyAscii >= 0 && KeyAscii <= 32) {
            c->Text = g.Text();
            // A payment line without its amount yet proposes what is still to pay.
            if (&g == &MSFlexGrid2 && !pEsProveedores && g.Col() == ColImporte &&
                !g.TextMatrix(g.Row(), ColCpte).trimmed().isEmpty() &&
                AyudasVentas::importe(c->Text) == Moneda()) {
                const Moneda saldo = saldoSinFila(g.Row());
                if (saldo > Moneda())
                    c->Text = AyudasVentas::importeEditable(saldo);
            }
            c->SelStart = int(c->Text.size());
        } else {
            c->Text = QString(QChar(KeyAscii));
            c->SelStart = 1;
        }
        c->SelLength = 0;
    });
    t.paso([&] { desplazarSiCortada(g); });
    t.paso([&] { SetFocus(QStringLiteral("txtEdit2")); });
}

void ModeloTotales::EditKeyCode(GrillaFlex &MsFlexGrid, const RefControl &Edt, int &KeyCode, int)
{
    GrillaFlex &g = MsFlexGrid;
    auto t = trampaEditor(QStringLiteral("EditKeyCode"));
    const auto siguienteFila = [&] {
        t.paso([&] {
            if (g.Row() < g.Rows() - 1)
                g.setRow(g.Row() + 1);
            else {
                g.setRows(g.Rows() + 1);
                g.setRow(g.Rows() - 1);
            }
        });
        t.paso([&] { g.setCol(0); });
    };
    // The grid takes the focus: a visible editor leaves its text in the cell.
    const auto focoEnGrilla = [&] {
        t.paso([&] { SetFocus(QStringLiteral("MSFlexGrid2")); });
        if (&g == &MSFlexGrid2)
            t.paso([&] { MSFlexGrid2_GotFocus(); });
        t.paso([&] { EventosPendientes(); });
    };
    switch (KeyCode) {
    case TeclaEnter: {
        focoEnGrilla();
        if (&g != &MSFlexGrid2)
            break;
        const QString cuenta = g.TextMatrix(g.Row(), ColCpte);
        const bool ncCb = igualRecortado(cuenta, "NC") || igualRecortado(cuenta, "CB");
        switch (g.Col()) {
        case ColClearing:
            siguienteFila();
            break;
        case ColCpte: {
            bool efectivo = false;
            t.paso([&] { efectivo = esEfectivoOTarjeta(cuenta); });
            t.paso([&] { g.setCol(efectivo ? ColImporte : ColCodBanco); });
            break;
        }
        case ColCodBanco:
            t.paso([&] { g.setCol(ColSerie); });
            break;
        case ColNumero:
            t.paso([&] { g.setCol(ncCb ? ColImporte : ColVencimiento); });
            break;
        case ColImporte: {
            bool fin = ncCb;
            if (!fin)
                t.paso([&] { fin = esEfectivoOTarjeta(cuenta); });
            if (fin)
                siguienteFila();
            else
                t.paso([&] { g.setCol(ColClearing); });
            break;
        }
        default:
            t.paso([&] { g.setCol(g.Col() + 1); });
        }
        break;
    }
    case TeclaEscape:
        // Hidden first: the grid copies only a visible editor, so the typed text is dropped.
        if (CajaTexto *c = caja(Edt))
            c->Visible = false;
        focoEnGrilla();
        break;
    case vbKeyUp:
        focoEnGrilla();
        t.paso([&] { g.subirUnaFila(); });
        break;
    case vbKeyDown:
        focoEnGrilla();
        t.paso([&] { g.bajarUnaFila(); });
        break;
    default:
        break;
    }
    t.paso([&] { desplazarSiCortada(g); });
}

void ModeloTotales::MsflexKey(GrillaFlex &MsFlexGrid, int &KeyCode)
{
    auto t = trampaDatos(QStringLiteral("MSFlexGrid1_KeyDown"));
    if (KeyCode == vbKeyDelete && &MsFlexGrid == &MSFlexGrid2) {
        // A change line the operator deletes keeps the overpayment as the advance to generate;
        // without any other line, the change and the proposal are those of what is left to pay.
        const int fila = MsFlexGrid.Row();
        const bool esVuelto = fila >= 1 && fila < MsFlexGrid.Rows() &&
                              !mMedioDePagoContado.trimmed().isEmpty() &&
                              MsFlexGrid.TextMatrix(fila, ColCpte)
                                      .trimmed()
                                      .compare(mMedioDePagoContado.trimmed(), Qt::CaseInsensitive) == 0 &&
                              AyudasVentas::importe(MsFlexGrid.TextMatrix(fila, ColImporte)) < Moneda();
        t.paso([&] { PagoCpteMPVaciaLinea(fila); });
        if (!esVuelto)
            t.paso([&] { PropuestaSigueAlSaldo(); });
    } else if (KeyCode == vbKeyInsert)
        t.paso([&] { MsFlexGrid.AddItem(QString(), MsFlexGrid.Row() + 1); });
}

void ModeloTotales::PagoCpteMPVaciaLinea(int Enfila)
{
    if (MSFlexGrid2.Rows() > 2)
        MSFlexGrid2.RemoveItem(Enfila);
    else
        BlanqueaFila(MSFlexGrid2, Enfila, 0);
    ObtieneTotales(false);
}

void ModeloTotales::BlanqueaFila(GrillaFlex &MsFlexGrid, int Fila, int Desde)
{
    for (int c = Desde; c < MsFlexGrid.Cols(); ++c)
        MsFlexGrid.setTextMatrix(Fila, c, QString());
}

// ---- Grid events ----------------------------------------------------------------------------------

void ModeloTotales::MSFlexGrid2_LeaveCell()
{
    if (!txtEdit2.Visible)
        return;
    MSFlexGrid2.setText(txtEdit2.Text);
    txtEdit2.Visible = false;
}

void ModeloTotales::MSFlexGrid2_GotFocus()
{
    mTxtActivo = RefControl{RefControl::TxtEdit2};
    TextPropiedades(mTxtActivo, MSFlexGrid2.Col());
    if (!txtEdit2.Visible)
        return;
    MSFlexGrid2.setText(txtEdit2.Text);
    txtEdit2.Visible = false;
    ObtieneTotales(false);
}

void ModeloTotales::MSFlexGrid2_DblClick()
{
    int tecla = 32;
    MsflexGridEdt(MSFlexGrid2, RefControl{RefControl::TxtEdit2}, tecla);
    mTxtActivo = RefControl{RefControl::TxtEdit2};
    TextPropiedades(mTxtActivo, MSFlexGrid2.Col());
}

void ModeloTotales::MSFlexGrid2_KeyPress(int &KeyAscii)
{
    const RefControl edt{RefControl::TxtEdit2};
    TextPropiedades(edt, MSFlexGrid2.Col());
    // The character goes through the key filter before it reaches the editor; the editor opens
    // holding it alone, so the filter sees an empty box.
    CajaTexto nueva = txtEdit2;
    nueva.Text.clear();
    nueva.SelLength = 0;
    FiltroTecla(nueva, KeyAscii);
    if (KeyAscii == 0)
        return;
    MsflexGridEdt(MSFlexGrid2, edt, KeyAscii);
}

void ModeloTotales::MSFlexGrid2_KeyDown(int &KeyCode, int)
{
    MsflexKey(MSFlexGrid2, KeyCode);
    mTxtActivo = RefControl{RefControl::TxtEdit2};
    TextPropiedades(mTxtActivo, MSFlexGrid2.Col());
    txtEdit2.Text = txtEdit2.Text.trimmed();
    MuestraVuelto();
}

// ---- Editor events --------------------------------------------------------------------------------

void ModeloTotales::txtEdit2_GotFocus()
{
    txtEdit2.BackColor = ColorVB(ModGlobal::gColorFondoFoco);
    txtEdit2.ForeColor = ColorVB(ModGlobal::gColorLetraFoco);
    mTxtActivo = RefControl{RefControl::TxtEdit2};
    TextPropiedades(mTxtActivo, MSFlexGrid2.Col());
    if (igualRecortado(txtEdit2.DataField, "MP_Cuenta") || !txtEdit2.Tag.isEmpty()) {
        txtEdit2.SelStart = 0;
        txtEdit2.SelLength = int(txtEdit2.Text.trimmed().size());
    }
}

void ModeloTotales::txtEdit2_KeyDown(int &KeyCode, int)
{
    if (!ToziJix2::TeclaSalidaCampo(KeyCode))
        return;
    // The amount's default line is asked for after a confirmed amount, whatever column the
    // navigation reaches.
    const bool importe = igualRecortado(txtEdit2.DataField, "MP_IMPORTE");
    const RefControl edt{RefControl::TxtEdit2};
    CampoValida(edt);
    if (!mErrorValidacion)
        EditKeyCode(MSFlexGrid2, edt, KeyCode, 0);
    if (importe)
        MediosPagoDefault();
}

void ModeloTotales::txtEdit2_KeyPress(int &KeyAscii)
{
    mTxtActivo = RefControl{RefControl::TxtEdit2};
    TextPropiedades(mTxtActivo, MSFlexGrid2.Col());
    FiltroTecla(txtEdit2, KeyAscii);
}

void ModeloTotales::txtfields_KeyPress(int, int &KeyAscii)
{
    CajaTexto campo;
    FiltroTecla(campo, KeyAscii);
}

} // namespace Ventas
