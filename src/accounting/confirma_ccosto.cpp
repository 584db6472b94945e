// The cost-centre split of one entry line: the proposal, the two boxes, the remainder labels, the
// statements, and the dialog's flow (show decision, cell checks, grid keys, search, accept, cancel).
#include "accounting/confirma_ccosto.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/formato.h"

#include <cmath>
#include <optional>

namespace Contabilidad {
// Number of split rows SCriptCCosto has turned into statements. The value -1 switches the counting
// off: that method then leaves it as it is.
KD_GLOBAL(std::int16_t, gContadorCCosto, 0);
} // namespace Contabilidad

namespace {

// Null until fijarMostrarFrmConfirmaCCosto sets it. MostrarFrmConfirmaCCosto tests it before each
// call and reports the hook's name when it is missing.
KD_GLOBAL(Contabilidad::MostrarConfirmaCCosto, g_mostrarConfirmaCCosto, nullptr);
constexpr const char *GanchoMostrarConfirmaCCosto = "Contabilidad::mostrarFrmConfirmaCCosto";
KD_GANCHO(GanchoMostrarConfirmaCCosto, [] { return g_mostrarConfirmaCCosto != nullptr; });

// Key codes as Windows numbers its virtual keys; the handlers below receive them as plain
// integers.
constexpr int TeclaEnterCC = 13;
constexpr int TeclaEscapeCC = 27;
constexpr int TeclaFinCC = 35;
constexpr int TeclaAbajoCC = 40;
constexpr int TeclaInsertCC = 45;
constexpr int TeclaSuprimirCC = 46;
constexpr int TeclaF2CC = 113;
constexpr int TeclaF5CC = 116;
// Width that distribution, business-unit and currency codes are formatted to, and also the number
// of leading characters cboTablasDist_Click cuts from a list entry to get its code. The two uses
// must stay equal, or the chosen entry would look up another code.
constexpr int AnchoCodigoCC = 4;
constexpr int AnchoGrillaCC = 7380;

const QString TituloAvisoCC = QStringLiteral("Aviso al operador...");
const QString NoNumericoCC = QStringLiteral("Debe ingresar un valor numérico!!!");
const QString FueraDeRangoCC = QStringLiteral("El porcentaje debe ser un valor entre 0 y 100!!!");
const QString NegativoCC = QStringLiteral("Debe ingresar un valor positivo!!!");
const QString MayorAlTotalCC = QStringLiteral("El importe no puede ser mayor al importe total!!!");
const QString ConsultaDistCC =
    QStringLiteral("SELECT * FROM MA_CUENTAS_CCDIST  with(nolock)  WHERE CODIGO = ?");

// Failed steps go to the data layer's error treatment under the routine's name.
ModGlobal::TrampaErrores trampaCC(const QString &rutina)
{
    return ModGlobal::TrampaErrores(rutina, [](const ErrorVB &e, const std::optional<QString> &r) {
        return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
    });
}

// An amount at the program's decimals, without thousands separator.
QString fmtCC(Moneda m)
{
    // Texts made here are read back with TextoAImporte all through the dialog, so an amount that
    // has passed through a cell holds no more than the program's decimals.
    return ModGlobal::FmtMoneda(Valor(m), -1, false);
}

// What a formatted text holds, back as an amount.
Moneda alDecimalCC(Moneda m)
{
    // Brings an amount to the precision the operator sees, so that it can be compared with sums of
    // grid cells. At two decimals 33.3333 becomes 33.33.
    return ToziJix2::TextoAImporte(fmtCC(m));
}

// importe × porcentaje / 100.
Moneda porcentajeDeCC(Moneda importe, Moneda porcentaje)
{
    // 250 at 33.33 gives a product of 8332.5 and a result of 83.325; the cut to the program's
    // decimals comes later, when the result is formatted for a cell.
    return Moneda::desdeDouble((importe * porcentaje).aDouble() / 100.0);
}

// parte × 100 / total; 0 for a total of 0.
Moneda porcentajeSobreCC(Moneda parte, Moneda total)
{
    // A line of 0 would otherwise divide by zero. With a part of 50 and a total of 200 the result
    // is 25.
    if (total == Moneda())
        return Moneda();
    return Moneda::desdeDouble((parte * 100) / total);
}

// This text is also the mark by which EsSentenciaCCosto recognises a split statement. Its column
// order is bound to the value list in SentenciaCCosto and to the positions ValorCCostoCC and
// ValorPorcentajeCC that CargarCcostos reads, so a column added or moved here has to be followed
// in those places.
const QString InsercionCCosto = QStringLiteral(
    "INSERT INTO MV_ASIENTOSCCOSTO (PERIODO,[NUMERO ASIENTO],[DEBE-HABER],Tipo_Reg,Moneda,Fecha,"
    "MES_OPERATIVO,CUENTA,SECUENCIA,CCosto,Porcentaje,Importe) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)");

// A whole number of the statement, or its placeholder kept as it is; ErrorVB 13 for another text.
Valor enteroOMarcaCC(const QString &texto, const QString &marca)
{
    // The placeholder must match exactly, as it is compared before trimming. " 15 " gives 15,
    // while an empty text is no number and raises the type error.
    if (texto == marca)
        return Valor(marca);
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        ErroresVB::errorTipos();
    return Valor(qint64(n));
}

// An amount as the currency amount it states, to four decimals (null: 0; a text as typed).
Valor importeCC(const Valor &v)
{
    return Valor(v.esNull() || v.esEmpty() ? ::Moneda()
                 : v.esTexto()             ? ToziJix2::TextoAImporte(v.texto())
                                           : v.CCur());
}

// The value a box or cell holds when it reads as a number.
std::optional<double> numeroCC(const QString &texto)
{
    // An empty result separates a text that is no number from a typed 0, which the checks accept.
    return Regional::leerNumero(texto);
}

} // namespace

namespace Contabilidad {

// The editor's callbacks capture this object, so it must stay at its address for as long as the
// editor can call them. The measurer has to be callable already: the constructor's last step uses
// it to size the columns.
FrmConfirmaCCosto::FrmConfirmaCCosto(MedidorTexto medidor)
    : m_medidor(std::move(medidor)), m_editor(FgCCosto, txtEdit2, Stock::AjustesConfirmaCCosto())
{
    FgCCosto.setObjectName(QStringLiteral("FgCCosto"));
    // Set before MSFLEX_InicializaCC, which reads the grid's width to work out the description
    // column.
    FgCCosto.setWidth(AnchoGrillaCC);
    FgCCosto.setHeight(2235);
    m_editor.CampoValida = [this](EditorCelda &e) { CampoValida(e); };
    // CampoValida returns nothing; its verdict travels in m_error, and this callback is how the
    // editor learns of it.
    m_editor.CeldaInvalida = [this] { return m_error; };
    MSFLEX_InicializaCC();
}

Moneda FrmConfirmaCCosto::ImporteLinea() const
{
    // The line's amount is kept as the label's text and parsed on each call. ponerEtiquetas must
    // therefore have run before anything computes a share of the line.
    return ToziJix2::TextoAImporte(lblImporte);
}

void FrmConfirmaCCosto::aviso(const QString &mensaje)
{
    // The flag stays raised until CampoValida or ValidaFilas clears it at its start. The two boxes
    // raise it too, but decide by a local flag of their own.
    m_error = true;
    Dialogos::MsgBox(mensaje, vbCritical, TituloAvisoCC);
}

// ---- Loading ------------------------------------------------------------------------------------

void FrmConfirmaCCosto::Form_Load()
{
    ModGlobal::TrampaErrores t(QStringLiteral("Inicializa"),
                               [](const ErrorVB &e, const std::optional<QString> &r) {
                                   // An invalid procedure call while the form is being emptied is
                                   // passed over without a dialog; other errors get the data
                                   // layer's treatment.
                                   if (e.Number == ErroresVB::InvalidProcedureCall)
                                       return vbIgnore;
                                   return int(gDB_Dll().TratamientoErrores(e, std::nullopt, r));
                               });
    t.paso([&] { Inicializa(); });
    CargaTablasDist();
}

void FrmConfirmaCCosto::Inicializa()
{
    // Empties the grid as well as the boxes, so a proposal has to be loaded after this and not
    // before. The account and amount labels are left alone.
    txtCCosto.Text.clear();
    TxtImporte.Text.clear();
    txtPorcentaje.Text.clear();
    MSFLEX_InicializaCC();
}

void FrmConfirmaCCosto::MSFLEX_InicializaCC()
{
    // Any edit in progress is dropped first, since the row it belongs to is about to go.
    m_editor.Cancelar();
    // Fixed rows and columns are released before the grid shrinks and the header is fixed again
    // afterwards. What remains is row 0 alone, which is why loops over the data start at 1 and run
    // while below Rows().
    FgCCosto.setFixedRows(0);
    FgCCosto.setFixedCols(0);
    FgCCosto.setRows(1);
    FgCCosto.setCols(5);
    FgCCosto.setFixedRows(1);
    const QString titulos[] = {QStringLiteral("Línea"), QStringLiteral("C.Costo"),
                               QStringLiteral("Descripción"), QStringLiteral("Porcentaje"),
                               QStringLiteral("Importe")};
    for (int c = 0; c < 5; ++c)
        FgCCosto.setTextMatrix(0, c, titulos[c]);
    // Columns are as wide as a run of X characters, and the description takes what is left. If an
    // X measures 120, the four columns take 720, 960, 1200 and 1200, and the description gets 7380
    // - 4080 - 400 = 2900; a negative remainder becomes 0.
    FgCCosto.setColWidth(ColLineaCC, int(m_medidor(QString(6, u'X'))));
    FgCCosto.setColWidth(ColCCosto, int(m_medidor(QString(8, u'X'))));
    FgCCosto.setColWidth(ColPorcentajeCC, int(m_medidor(QString(10, u'X'))));
    FgCCosto.setColWidth(ColImporteCC, int(m_medidor(QString(10, u'X'))));
    const int resto = FgCCosto.Width() - FgCCosto.ColWidth(ColLineaCC) - FgCCosto.ColWidth(ColCCosto) -
                      FgCCosto.ColWidth(ColPorcentajeCC) - FgCCosto.ColWidth(ColImporteCC) - 400;
    FgCCosto.setColWidth(ColDescripcionCC, std::max(0, resto));
}

void FrmConfirmaCCosto::CargaTablasDist()
{
    cboTablasDist.clear();
    // The blank first entry lets the operator choose no table: cboTablasDist_Click then empties
    // the grid and loads nothing.
    cboTablasDist << QString();
    // The table holds one row per cost centre of a distribution; the grouping brings each code,
    // name and concept down to a single entry.
    QString sql = QStringLiteral("SELECT CODIGO,NOMBRE,CONCEPTO FROM MA_CUENTAS_CCDIST GROUP BY "
                                 "CODIGO,NOMBRE,CONCEPTO ORDER BY CODIGO");
    ADODB::Recordset rs;
    // A failure here is ignored, so the dialog still opens, with whatever entries had been read by
    // then.
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("CargaTablasDist"));
    t.paso([&] {
        gDB_Dll().AbrirRecordset(sql, rs);
        // CargarCcostos builds the same text to find an entry by equality, and cboTablasDist_Click
        // reads the code from its first characters. The separators and the code's place at the
        // front must not change in one place alone.
        for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext())
            cboTablasDist << rs.Fields(QStringLiteral("CODIGO")).Value().textoNoNulo() +
                                 QStringLiteral("    - ") +
                                 rs.Fields(QStringLiteral("NOMBRE")).Value().textoNoNulo() +
                                 QStringLiteral(" - ") +
                                 rs.Fields(QStringLiteral("CONCEPTO")).Value().textoNoNulo();
    });
    gDB_Dll().CierraRecordset(rs);
}

QString FrmConfirmaCCosto::descripcionCCosto(const QString &codigo)
{
    return gDB_Dll()
        .DatosTabla(QStringLiteral("TA_CCOSTO"), codigo, QStringLiteral("DESCRIPCION"),
                    QStringLiteral("CODIGO"))
        .textoNoNulo();
}

void FrmConfirmaCCosto::agregarFila(int numero, const QString &ccosto, const QString &porcentaje,
                                    Moneda importe)
{
    // The new row goes to the end, so its index is the row count less one. The percentage arrives
    // already formatted while the amount is formatted here, and the description is looked up anew
    // for each row.
    FgCCosto.AddItem(QString());
    const int f = FgCCosto.Rows() - 1;
    FgCCosto.setTextMatrix(f, ColLineaCC, QString::number(numero));
    FgCCosto.setTextMatrix(f, ColCCosto, ccosto);
    FgCCosto.setTextMatrix(f, ColDescripcionCC, descripcionCCosto(ccosto));
    FgCCosto.setTextMatrix(f, ColPorcentajeCC, porcentaje);
    FgCCosto.setTextMatrix(f, ColImporteCC, fmtCC(importe));
}

void FrmConfirmaCCosto::ponerEtiquetas(const QString &cuenta, Moneda importe)
{
    // The account code comes first and a blank ends it: txtCCosto_KeyUp recovers the account by
    // cutting this label at its first blank.
    lblCuenta = cuenta + u' ' +
                gDB_Dll()
                    .DatosTabla(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("Descripcion"),
                                QStringLiteral("Codigo"))
                    .textoNoNulo();
    // The amount's own text is kept here, not the one at the program's decimals. Checks that
    // compare with grid sums bring it to those decimals themselves through alDecimalCC.
    lblImporte = importe.texto();
}

bool FrmConfirmaCCosto::CargarCcostos(QString &Cuenta, Moneda &Importe, const QString &Dist,
                                      const ADODB::Guion &CCostoActual)
{
    // The sources are tried in order: the split chosen before, the distribution table asked for,
    // the account's own table, its fixed split (by business unit where it varies), and last an
    // empty grid for an account that uses cost centres. The result tells whether the labels were
    // set for a split of this account; gHayCCostos tells whether rows were proposed.
    CuentaCC = Cuenta;
    gHayCCostos = false;
    if (ToziJix2::EsVacio(Cuenta.trimmed()))
        return false;
    bool resultado = false;
    ModGlobal::TrampaErrores t = trampaCC(QStringLiteral("CargarCcostos"));

    if (!CCostoActual.isEmpty()) {
        // The split chosen before: its cost centres and percentages, amounts computed again.
        t.paso([&] {
            ponerEtiquetas(Cuenta, Importe);
            resultado = true;
            MSFLEX_InicializaCC();
        });
        for (int i = 0; i < CCostoActual.size(); ++i) {
            const ADODB::Sentencia &sentencia = CCostoActual[i];
            // Statements of other kinds are stepped over, so the script may hold more than the
            // split. The test also guarantees that the value positions read below exist.
            if (!EsSentenciaCCosto(sentencia))
                continue;
            t.paso([&] {
                const QString ccosto = sentencia.valores[ValorCCostoCC].textoNoNulo().trimmed();
                // Only the percentage is taken from the statement: a 25% row on a line now worth
                // 400 comes back as 100, whatever amount it carried.
                const Moneda porcentaje = importeCC(sentencia.valores[ValorPorcentajeCC]).CCur();
                agregarFila(i, ccosto, fmtCC(porcentaje), porcentajeDeCC(Importe, porcentaje));
                gHayCCostos = true;
            });
        }
        return resultado;
    }

    // A new proposal: the source of its rows.
    QString sql;
    QList<Valor> parametros;
    bool esTabla = false;
    t.paso([&] {
        // A table named by the caller wins over the account's own, which is then not even read.
        // Its code is brought to four characters, while the code stored in the account is used
        // just as it stands.
        if (!Dist.isEmpty()) {
            sql = ConsultaDistCC;
            parametros = {Valor(ToziJix2::CodigoFormateado(Dist, AnchoCodigoCC))};
            esTabla = true;
            return;
        }
        QString s = QStringLiteral("SELECT CC_DIST FROM MA_CUENTAS WHERE CODIGO=?");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(s, rs, {Valor(CuentaCC)});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const QString tabla =
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("CC_DIST")).Value()).textoNoNulo();
            if (!tabla.trimmed().isEmpty()) {
                sql = ConsultaDistCC;
                parametros = {Valor(tabla)};
                esTabla = true;
            }
        }
        gDB_Dll().CierraRecordset(rs);
    });
    // An abandoned step leaves the query empty, which would otherwise look like an account without
    // a table and go on to the fixed split.
    if (t.abandonada())
        return resultado;
    if (sql.isEmpty()) {
        t.paso([&] {
            const QString cuenta = Cuenta.trimmed();
            QString s = QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO  with(nolock)  WHERE CODIGO = ?");
            ADODB::Recordset rs;
            gDB_Dll().AbrirRecordsetConParametros(s, rs, {Valor(cuenta)});
            bool varia = false;
            if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
                const Valor v = rs.Fields(QStringLiteral("VARIABLEPORUD")).Value();
                // Only the first row's flag is looked at, and a null counts as no variation by
                // business unit.
                varia = !v.esNull() && v.CBool();
            }
            gDB_Dll().CierraRecordset(rs);
            // The general split is set as the source first. The business unit's split replaces it
            // only if it has rows, so a unit without its own percentages falls back on the
            // account's.
            sql = s;
            parametros = {Valor(cuenta)};
            if (varia) {
                QString u = QStringLiteral(
                    "SELECT * FROM MA_CUENTASCCOSTO_UNEG  with(nolock)  WHERE CODIGO = ? AND UNEGOCIO = ?");
                const QList<Valor> p = {Valor(cuenta), Valor(ToziJix2::CodigoFormateado(
                                                           ModGlobal::gUnidadNegocio, AnchoCodigoCC))};
                gDB_Dll().AbrirRecordsetConParametros(u, rs, p);
                if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
                    sql = u;
                    parametros = p;
                }
                gDB_Dll().CierraRecordset(rs);
            }
        });
        if (t.abandonada())
            return resultado;
    }

    ADODB::Recordset rs;
    bool hayFilas = false;
    // If opening fails, hayFilas stays false. The last branch below therefore tests abandonada()
    // too, so that a failed query is not taken for an account without a split.
    t.paso([&] {
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, parametros);
        hayFilas = rs.State() == ADODB::adStateOpen && !rs.Eof();
    });
    if (hayFilas) {
        // The labels come before the rows because cboTablasDist_Click, called next for a table,
        // works out its amounts from the amount label.
        t.paso([&] {
            ponerEtiquetas(Cuenta, Importe);
            resultado = true;
        });
        if (esTabla)
            t.paso([&] {
                const QString elemento =
                    rs.Fields(QStringLiteral("Codigo")).Value().textoNoNulo() + QStringLiteral("    - ") +
                    rs.Fields(QStringLiteral("nombre")).Value().textoNoNulo() + QStringLiteral(" - ") +
                    rs.Fields(QStringLiteral("concepto")).Value().textoNoNulo();
                // Finds the entry by its whole text, so the list must have been loaded by
                // CargaTablasDist; when it is not there, the selection stays as it was. The click
                // opens a recordset of its own and does not move this one.
                const int i = int(cboTablasDist.indexOf(elemento));
                if (i >= 0)
                    cboTablasDist_Click(i);
            });
        // Selecting the table has already filled the grid. Without emptying it again the loop
        // below would add every cost centre a second time.
        t.paso([&] { MSFLEX_InicializaCC(); });
        int numero = 0;
        // Advancing is outside the step, so a row whose step was ignored is passed over and the
        // next one is still read; an abandoned step ends the loop.
        for (; !t.abandonada() && rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
            t.paso([&] {
                ++numero;
                const QString ccosto = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("CCOSTO")).Value())
                                           .textoNoNulo()
                                           .trimmed();
                const Moneda porcentaje = rs.Fields(QStringLiteral("PORCENTAJE")).Value().CCur();
                agregarFila(numero, ccosto, fmtCC(porcentaje), porcentajeDeCC(Importe, porcentaje));
                gHayCCostos = true;
            });
        }
    } else if (!t.abandonada()) {
        // No split is defined, but an account marked as using cost centres still gets the dialog:
        // the result is true with an empty grid, and gHayCCostos stays false.
        t.paso([&] {
            const Condicion condicion =
                Condicion::Y({Condicion::Igual(QStringLiteral("CODIGO"), Valor(Cuenta)),
                              Condicion(QStringLiteral("USACCOSTOS=1"))});
            if (gDB_Dll().ExisteEnTabla(QStringLiteral("MA_CUENTAS"), QString(), QStringLiteral("CODIGO"),
                                        nullptr, Valor(8), condicion, true)) {
                ponerEtiquetas(Cuenta, Importe);
                resultado = true;
            }
        });
    }
    gDB_Dll().CierraRecordset(rs);
    return resultado;
}

void FrmConfirmaCCosto::CargarCcostosEdit(ADODB::Recordset &rs)
{
    // A closed recordset or one already at its end leaves the grid untouched. Otherwise reading
    // starts again from the first row, and the recordset is left open for the caller. The amounts
    // are shares of the label's amount, so the labels must be set beforehand.
    if (rs.State() != ADODB::adStateOpen || rs.Eof())
        return;
    MSFLEX_InicializaCC();
    const Moneda linea = ImporteLinea();
    rs.MoveFirst();
    for (int numero = 1; !rs.Eof(); rs.MoveNext(), ++numero) {
        const QString ccosto =
            ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("CCOSTO")).Value()).textoNoNulo().trimmed();
        const Moneda porcentaje = rs.Fields(QStringLiteral("PORCENTAJE")).Value().CCur();
        agregarFila(numero, ccosto, fmtCC(porcentaje), porcentajeDeCC(linea, porcentaje));
    }
}

void FrmConfirmaCCosto::cboTablasDist_Click(int indice)
{
    // Positions outside the list are ignored. For a valid one the old rows go before the code is
    // looked at, so the blank entry also clears the split.
    if (indice < 0 || indice >= cboTablasDist.size())
        return;
    cboTablasDistIndex = indice;
    const QString codigo = cboTablasDist[indice].left(AnchoCodigoCC);
    MSFLEX_InicializaCC();
    if (codigo.isEmpty())
        return;
    QString sql = QStringLiteral("SELECT * FROM MA_CUENTAS_CCDIST  with(nolock)  WHERE CODIGO=?");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
    const Moneda linea = ImporteLinea();
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
        FgCCosto.AddItem(QString());
        const int f = FgCCosto.Rows() - 1;
        const QString ccosto = rs.Fields(QStringLiteral("CCosto")).Value().textoNoNulo().trimmed();
        const QString porcentaje = rs.Fields(QStringLiteral("Porcentaje")).Value().textoNoNulo().trimmed();
        FgCCosto.setTextMatrix(f, ColLineaCC, QString::number(f));
        FgCCosto.setTextMatrix(f, ColCCosto, ccosto);
        FgCCosto.setTextMatrix(f, ColDescripcionCC, descripcionCCosto(ccosto));
        FgCCosto.setTextMatrix(f, ColPorcentajeCC, fmtCC(ToziJix2::TextoAImporte(porcentaje)));
        // The amount is computed from the stored percentage and not from its formatted cell. At
        // two decimals, 33.3333% of 300 gives 99.9999 and shows 100.00, while the displayed 33.33
        // would have given 99.99.
        FgCCosto.setTextMatrix(f, ColImporteCC,
                               fmtCC(porcentajeDeCC(linea, ToziJix2::TextoAImporte(porcentaje))));
    }
    gDB_Dll().CierraRecordset(rs);
}

// ---- The two boxes -------------------------------------------------------------------------------

void FrmConfirmaCCosto::txtPorcentaje_Enter()
{
    ModGlobal::TrampaErrores t = trampaCC(QStringLiteral("CAMPO_Valida_Porcentaje"));
    // Separates a refused value from an empty box. An empty box is no error and lets the focus
    // move on without filling the amount; a refusal keeps the focus where it is.
    bool rechazado = false;
    t.paso([&] {
        const QString texto = txtPorcentaje.Text.trimmed();
        if (texto.isEmpty())
            return;
        const std::optional<double> n = numeroCC(texto);
        if (!n) {
            aviso(NoNumericoCC);
            rechazado = true;
            return;
        }
        if (*n < 0 || *n > 100) {
            aviso(FueraDeRangoCC);
            rechazado = true;
            return;
        }
        const Moneda porcentaje = ToziJix2::TextoAImporte(texto);
        // The amount follows the percentage here, and Enter in the amount box then turns the
        // relation round. Both texts are rewritten at the program's decimals.
        TxtImporte.Text = fmtCC(porcentajeDeCC(ImporteLinea(), porcentaje));
        txtPorcentaje.Text = fmtCC(porcentaje);
    });
    if (rechazado || t.abandonada())
        return;
    Foco = QStringLiteral("TxtImporte");
}

void FrmConfirmaCCosto::TxtImporte_Enter()
{
    ModGlobal::TrampaErrores t = trampaCC(QStringLiteral("CAMPO_Valida_Importe"));
    bool rechazado = false;
    t.paso([&] {
        const QString texto = TxtImporte.Text.trimmed();
        if (texto.isEmpty())
            return;
        const std::optional<double> n = numeroCC(texto);
        if (!n) {
            aviso(NoNumericoCC);
            rechazado = true;
            return;
        }
        if (*n < 0) {
            aviso(NegativoCC);
            rechazado = true;
            return;
        }
        const Moneda importe = ToziJix2::TextoAImporte(texto);
        // Compared with the whole line, not with what the other rows leave free; an amount equal
        // to the line is accepted.
        if (importe > ImporteLinea()) {
            aviso(MayorAlTotalCC);
            rechazado = true;
            return;
        }
        // The percentage is derived anew from the amount, even if the operator typed it. At two
        // decimals, 33.33% of 10 becomes 3.33 in the amount box, and Enter there sets the
        // percentage to 33.30.
        txtPorcentaje.Text = fmtCC(porcentajeSobreCC(importe, ImporteLinea()));
        TxtImporte.Text = fmtCC(importe);
    });
    if (rechazado || t.abandonada())
        return;
    // Reached with an empty box as well, since an empty text ends only the check and not the
    // method.
    t.paso([&] { AsignarDatos(); });
}

void FrmConfirmaCCosto::TomarDatosgrid()
{
    const QString clave = txtCCosto.Text.trimmed();
    for (int f = 1; f < FgCCosto.Rows(); ++f) {
        // The search text may be a code or a description, compared whole and without regard to
        // case. The first matching row is taken; with no match, m_filaActual and the boxes stay as
        // they were.
        if (FgCCosto.TextMatrix(f, ColDescripcionCC).compare(clave, Qt::CaseInsensitive) != 0 &&
            FgCCosto.TextMatrix(f, ColCCosto).compare(clave, Qt::CaseInsensitive) != 0)
            continue;
        m_filaActual = f;
        // Colours apply to the current cell, so the cursor has to travel along the row. Its old
        // place is kept here and restored after the loop.
        const int fila = FgCCosto.Row(), col = FgCCosto.Col();
        for (int c = ColCCosto; c <= ColImporteCC; ++c) {
            FgCCosto.fijarCeldaActual(f, c);
            FgCCosto.setCellBackColor(ColorVerdeCC);
        }
        FgCCosto.fijarCeldaActual(fila, col);
        txtPorcentaje.Text = FgCCosto.TextMatrix(f, ColPorcentajeCC);
        TxtImporte.Text = FgCCosto.TextMatrix(f, ColImporteCC);
        m_yendoALista = false;
        listVisible = false;
        return;
    }
}

void FrmConfirmaCCosto::AsignarDatos()
{
    // Row 0 stands for no row taken yet; the row is then looked for by the text in the search box.
    // The second test also covers a row number left over from a grid that has since shrunk.
    if (m_filaActual == 0)
        TomarDatosgrid();
    // No row taken: nothing to write the boxes into (row 0 is the header).
    if (m_filaActual == 0 || m_filaActual >= FgCCosto.Rows())
        return;
    const int f = m_filaActual;
    const Moneda porcentaje = ToziJix2::TextoAImporte(txtPorcentaje.Text);
    const Moneda importe = ToziJix2::TextoAImporte(TxtImporte.Text);
    // A zero at the program's decimals is not written back: the row keeps its value.
    if (alDecimalCC(porcentaje) != Moneda())
        FgCCosto.setTextMatrix(f, ColPorcentajeCC, fmtCC(porcentaje));
    if (alDecimalCC(importe) != Moneda())
        FgCCosto.setTextMatrix(f, ColImporteCC, fmtCC(importe));
    const int fila = FgCCosto.Row(), col = FgCCosto.Col();
    for (int c = ColCCosto; c <= ColImporteCC; ++c) {
        FgCCosto.fijarCeldaActual(f, c);
        FgCCosto.setCellBackColor(ColorBlancoCC);
    }
    FgCCosto.fijarCeldaActual(fila, col);
    txtCCosto.Text.clear();
    txtPorcentaje.Text.clear();
    TxtImporte.Text.clear();
    // Comes last because the totals are added up from the cells just written.
    ObtenerRestoImporte();
}

void FrmConfirmaCCosto::ObtenerRestoImporte()
{
    // The rows are added at the program's decimals.
    Moneda suma;
    // The "Resto" labels show what has been assigned and the "Saldo" labels what is still open.
    // For a line of 100 with rows of 60 and 30, the first pair shows 90 and 90%, the second 10 and
    // 10%, all in red. Rows with a zero or negative amount add nothing.
    for (int f = 1; f < FgCCosto.Rows(); ++f) {
        const Moneda importe = alDecimalCC(ToziJix2::TextoAImporte(FgCCosto.TextMatrix(f, ColImporteCC)));
        if (importe > Moneda())
            suma += importe;
    }
    const Moneda linea = ImporteLinea();
    lblRestoImporte.Caption = fmtCC(suma);
    lblRestoPorc.Caption = fmtCC(porcentajeSobreCC(ToziJix2::TextoAImporte(lblRestoImporte.Caption), linea));
    // Both sides are at the program's decimals. A line of 100.004 turns green with rows adding up
    // to 100.00 when two decimals are in use.
    const ColorVB color = alDecimalCC(linea) == suma ? ColorVerdeCC : ColorRojoCC;
    lblRestoImporte.ForeColor = color;
    lblRestoPorc.ForeColor = color;
    lblSaldoImporte.ForeColor = color;
    lblSaldoPorc.ForeColor = color;
    lblSaldoImporte.Caption = fmtCC(linea - ToziJix2::TextoAImporte(lblRestoImporte.Caption));
    lblSaldoPorc.Caption = fmtCC(porcentajeSobreCC(ToziJix2::TextoAImporte(lblSaldoImporte.Caption), linea));
}

// ---- The statements ------------------------------------------------------------------------------

bool FrmConfirmaCCosto::filaCuenta(int fila) const
{
    // A row counts only with a percentage above 0 and a cost centre; its amount is not looked at.
    // Reparto and AjustaDiferencia share this rule, while Validato adds up all rows.
    return ToziJix2::TextoAImporte(FgCCosto.TextMatrix(fila, ColPorcentajeCC).trimmed()) > Moneda() &&
           !FgCCosto.TextMatrix(fila, ColCCosto).trimmed().isEmpty();
}

// The values follow the column order of InsercionCCosto. The number and the sequence may still be
// placeholders and are then bound as such. Within this body the text parameter Moneda hides the
// amount type of the same name; importeCC does the conversion outside it.
ADODB::Sentencia SentenciaCCosto(const QString &Periodo, const QString &NumeroAsiento, const QString &DH,
                                 const QString &TipoReg, const QString &Moneda, const QString &fecha,
                                 const QString &Cuenta, const QString &secuencia, const QString &CCosto,
                                 const Valor &Porcentaje, const Valor &Importe)
{
    // The date is bound as the text received and is parsed only to obtain the operating month: a
    // day in March binds 3. A text that is no date raises the type error before a statement
    // exists.
    const std::optional<QDateTime> dia = Regional::leerFecha(fecha.trimmed());
    if (!dia)
        ErroresVB::errorTipos();
    return ADODB::Sentencia{InsercionCCosto,
                            {Valor(Periodo), enteroOMarcaCC(NumeroAsiento, MarcaNumeroAsiento), Valor(DH),
                             Valor(TipoReg), Valor(Moneda), Valor(fecha), Valor(dia->date().month()),
                             Valor(Cuenta), enteroOMarcaCC(secuencia, MarcaSecuencia), Valor(CCosto),
                             importeCC(Porcentaje), importeCC(Importe)}};
}

bool EsSentenciaCCosto(const ADODB::Sentencia &s)
{
    // Exact equality with the insertion's text identifies the statement, so the same insertion
    // worded differently is not recognised. The size test protects readers that index into the
    // values.
    return s.texto == InsercionCCosto && s.valores.size() == 12;
}

std::vector<FilaReparto> FrmConfirmaCCosto::Reparto() const
{
    std::vector<FilaReparto> r;
    for (int f = 1; f < FgCCosto.Rows(); ++f)
        if (filaCuenta(f))
            r.push_back({FgCCosto.TextMatrix(f, ColCCosto).trimmed(), FgCCosto.TextMatrix(f, ColPorcentajeCC),
                         FgCCosto.TextMatrix(f, ColImporteCC)});
    return r;
}

ADODB::Guion FrmConfirmaCCosto::SCriptCCosto(const QString &Periodo, const QString &NumeroAsiento,
                                             const QString &DH, const QString &TipoReg, const QString &Moneda,
                                             const QString &fecha, const QString &secuencia)
{
    // The rows share all the header values and differ only in cost centre, percentage and amount.
    // With no counting row the script is empty and the date is never examined. No error is caught
    // here: an unreadable date or number reaches the caller.
    ADODB::Guion guion;
    for (const FilaReparto &fila : Reparto()) {
        if (gContadorCCosto != -1)
            ++gContadorCCosto;
        // The last counted row first.
        guion.prepend(SentenciaCCosto(Periodo, NumeroAsiento, DH, TipoReg,
                                      ToziJix2::CodigoFormateado(Moneda, AnchoCodigoCC), fecha, CuentaCC,
                                      secuencia, fila.CCosto, Valor(fila.Porcentaje), Valor(fila.Importe)));
    }
    return guion;
}

// ---- Show decision and checks --------------------------------------------------------------------

void FrmConfirmaCCosto::Pideconfirmacion(bool &Mostrar)
{
    // The stored flag works in reverse on the result: a true PIDECONFIRMACION sets Mostrar to
    // false. A missing row or a null flag leaves the dialog shown.
    Mostrar = true;
    QString tabla;
    {
        QString sql = QStringLiteral("SELECT CC_DIST FROM MA_CUENTAS WHERE CODIGO=?");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(CuentaCC)});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof())
            tabla = rs.Fields(QStringLiteral("CC_DIST")).Value().textoNoNulo();
        gDB_Dll().CierraRecordset(rs);
    }
    if (!tabla.trimmed().isEmpty()) {
        QString sql = QStringLiteral("SELECT PIDECONFIRMACION FROM MA_CUENTAS_CCDIST WHERE CODIGO=?");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(tabla)});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const Valor v = rs.Fields(QStringLiteral("PIDECONFIRMACION")).Value();
            if (!v.esNull() && !v.textoNoNulo().isEmpty())
                Mostrar = !v.CBool();
        }
        gDB_Dll().CierraRecordset(rs);
        // A distribution table accepted without the dialog gets no row checks here; only its
        // rounding difference is moved into the last row. Once the account has a table, its fixed
        // split is not consulted.
        if (!Mostrar)
            AjustaDiferencia();
        return;
    }
    {
        QString sql = QStringLiteral("SELECT * FROM MA_CUENTASCCOSTO  with(nolock)  WHERE CODIGO = ?");
        ADODB::Recordset rs;
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(CuentaCC.trimmed())});
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            const Valor v = rs.Fields(QStringLiteral("Pideconfirmacion")).Value();
            if (!v.esNull())
                Mostrar = !v.CBool();
        }
        gDB_Dll().CierraRecordset(rs);
    }
    if (Mostrar)
        return;
    // A true flag on a fixed split: the proposal is checked as the operator's acceptance would.
    std::int16_t suma = 0;
    for (int f = 1; f < FgCCosto.Rows(); ++f) {
        if (FgCCosto.TextMatrix(f, ColCCosto).trimmed().isEmpty())
            continue;
        double porcentaje = ToziJix2::TextoANumero(FgCCosto.TextMatrix(f, ColPorcentajeCC).trimmed());
        if (!(porcentaje > 0))
            continue;
        // The limit is written into the grid, so the later checks, and the dialog if it is shown
        // after all, see 100 too.
        if (porcentaje > 100) {
            FgCCosto.setTextMatrix(f, ColPorcentajeCC, QStringLiteral("100"));
            porcentaje = 100;
        }
        // The running total is rounded to a whole number after each addition, halves going to the
        // even side. Rows of 60.4 and 39.6 give 60, then 99.6, which becomes 100 and passes.
        suma = std::int16_t(std::nearbyint(double(suma) + porcentaje));
    }
    if (suma != 100) {
        Mostrar = true;
        return;
    }
    // A row that fails has already been reported to the operator by the check itself; the dialog
    // is then shown so that it can be corrected.
    if (!ValidaFilas()) {
        Mostrar = true;
        return;
    }
    Moneda sumaPorcentaje, sumaImporte;
    Mostrar = !Validato(sumaPorcentaje, sumaImporte);
    if (!Mostrar)
        AjustaDiferencia();
}

bool FrmConfirmaCCosto::ValidaFilas()
{
    m_error = false;
    for (int f = 1; f < FgCCosto.Rows(); ++f) {
        // CampoValida takes the row from the grid's current cell and the field from the box, so
        // both are set up before each call. Only the cost centre is checked here. The first bad
        // row ends the loop with the cursor left on it, and a grid without rows passes.
        FgCCosto.fijarCeldaActual(f, ColCCosto);
        txtEdit2.setText(FgCCosto.TextMatrix(f, ColCCosto));
        m_editor.Text_Propiedades(ColCCosto);
        CampoValida(txtEdit2);
        if (m_error)
            return false;
    }
    return true;
}

bool FrmConfirmaCCosto::Validato(Moneda &SumaPorcentaje, Moneda &SumaImporte)
{
    // Adds onto the two arguments, so callers must pass them at zero. Every data row is included,
    // even one without a cost centre.
    for (int f = 1; f < FgCCosto.Rows(); ++f) {
        SumaImporte += Moneda::desdeDouble(ToziJix2::TextoANumero(FgCCosto.TextMatrix(f, ColImporteCC)));
        SumaPorcentaje +=
            Moneda::desdeDouble(ToziJix2::TextoANumero(FgCCosto.TextMatrix(f, ColPorcentajeCC)));
    }
    const Moneda linea = alDecimalCC(ImporteLinea());
    const Moneda diferencia = SumaImporte > linea ? SumaImporte - linea : linea - SumaImporte;
    // Only the amount decides; the percentage sum is for the caller's message. For a line of 100,
    // rows adding up to 99.60 pass, while 99.50 is refused because a difference of exactly one
    // half is too much.
    return diferencia < Moneda::desdeCrudo(Moneda::Escala / 2);
}

void FrmConfirmaCCosto::AjustaDiferencia()
{
    const Moneda linea = alDecimalCC(ImporteLinea());
    Moneda suma;
    int ultima = 0;
    // Only rows that will become statements are added, and the last of them is the one to be
    // corrected. Three rows of 33.33 on a line of 100 add up to 99.99, so the last one becomes
    // 33.34 in both amount and percentage.
    for (int f = 1; f < FgCCosto.Rows(); ++f) {
        if (!filaCuenta(f))
            continue;
        suma += ToziJix2::TextoAImporte(FgCCosto.TextMatrix(f, ColImporteCC));
        ultima = f;
    }
    const Moneda diferencia = linea - suma;
    const Moneda media = Moneda::desdeCrudo(Moneda::Escala / 2);
    // Validato also counts rows without a cost centre or percentage, so the difference can be
    // larger here than it was there. From one half upwards, in either direction, it is no rounding
    // matter and nothing is moved.
    if (ultima == 0 || diferencia == Moneda() || diferencia >= media || -diferencia >= media)
        return;
    const Moneda importe = ToziJix2::TextoAImporte(FgCCosto.TextMatrix(ultima, ColImporteCC)) + diferencia;
    FgCCosto.setTextMatrix(ultima, ColImporteCC, fmtCC(importe));
    FgCCosto.setTextMatrix(ultima, ColPorcentajeCC, fmtCC(porcentajeSobreCC(importe, ImporteLinea())));
}

void FrmConfirmaCCosto::CampoValida(EditorCelda &control)
{
    // Each check starts clean, and only aviso raises the flag again. A field other than the three
    // named below passes unchecked.
    m_error = false;
    const QString valor = control.text().trimmed();
    const QString campo = control.DataField().trimmed();
    const int f = FgCCosto.Row();
    ModGlobal::TrampaErrores t = trampaCC(QStringLiteral("CAMPO_VALIDA"));
    if (campo.compare(u"Porcentaje", Qt::CaseInsensitive) == 0) {
        t.paso([&] {
            if (valor.isEmpty()) {
                // A missing percentage matters only once the row has a cost centre, so the cells
                // of a freshly inserted row can be left blank.
                if (!FgCCosto.TextMatrix(f, ColCCosto).isEmpty())
                    aviso(QStringLiteral("Debe ingresar un porcentaje!!!"));
                return;
            }
            const std::optional<double> n = numeroCC(valor);
            if (!n)
                return aviso(NoNumericoCC);
            if (*n < 0 || *n > 100)
                return aviso(FueraDeRangoCC);
            const Moneda porcentaje = ToziJix2::TextoAImporte(valor);
            // Percentage and amount keep each other in step: each branch writes the other column
            // directly into the row and leaves its own value, reformatted, in the editor box.
            FgCCosto.setTextMatrix(f, ColImporteCC, fmtCC(porcentajeDeCC(ImporteLinea(), porcentaje)));
            control.setText(fmtCC(porcentaje));
        });
    } else if (campo.compare(u"Importe", Qt::CaseInsensitive) == 0) {
        t.paso([&] {
            if (valor.isEmpty()) {
                if (!FgCCosto.TextMatrix(f, ColCCosto).isEmpty())
                    aviso(QStringLiteral("Debe ingresar un importe!!!"));
                return;
            }
            const std::optional<double> n = numeroCC(valor);
            if (!n)
                return aviso(NoNumericoCC);
            if (*n < 0)
                return aviso(NegativoCC);
            const Moneda importe = ToziJix2::TextoAImporte(valor);
            if (importe > ImporteLinea())
                return aviso(MayorAlTotalCC);
            FgCCosto.setTextMatrix(f, ColPorcentajeCC, fmtCC(porcentajeSobreCC(importe, ImporteLinea())));
            control.setText(fmtCC(importe));
            // The labels add up the grid's amount column, so they reflect what the cells hold at
            // this moment, not the text still in the box.
            ObtenerRestoImporte();
        });
    } else if (campo.compare(u"CCOSTO", Qt::CaseInsensitive) == 0) {
        t.paso([&] {
            if (valor.isEmpty()) {
                // An empty cost centre takes no part in the repetition test.
                if (!FgCCosto.TextMatrix(f, ColImporteCC).isEmpty())
                    aviso(QStringLiteral("Debe ingresar un Centro de Costo."));
                return;
            }
            ADODB::Recordset rs;
            // The recordset is left on the cost centre found, and its description and title flag
            // are read from there. It is closed on both paths before a warning dialog opens.
            if (!gDB_Dll().ExisteEnTabla(QStringLiteral("TA_CCOSTO"), valor, QStringLiteral("CODIGO"), &rs)) {
                gDB_Dll().CierraRecordset(rs);
                return aviso(QStringLiteral("El Centro de Costo ingresado es inexistente."));
            }
            FgCCosto.setTextMatrix(
                f, ColDescripcionCC,
                ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Descripcion")).Value()).textoNoNulo());
            const Valor titulo = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Titulo")).Value());
            gDB_Dll().CierraRecordset(rs);
            if (!titulo.textoNoNulo().isEmpty() && titulo.CBool())
                return aviso(QStringLiteral("El centro de Costos es Titulo, seleccione otro!"));
            // The row being checked is left out, or it would always repeat itself. The comparison
            // ignores case and outer blanks, and the message quotes the line number shown in the
            // other row.
            for (int otra = 1; otra < FgCCosto.Rows(); ++otra)
                if (otra != f &&
                    FgCCosto.TextMatrix(otra, ColCCosto).trimmed().compare(valor, Qt::CaseInsensitive) == 0)
                    return aviso(QStringLiteral("El Centro de Costo se repite en la línea ") +
                                 FgCCosto.TextMatrix(otra, ColLineaCC));
        });
    }
}

// ---- Accept, cancel, lookup ----------------------------------------------------------------------

void FrmConfirmaCCosto::CmdAceptar_Click()
{
    // The rows are checked before the totals, and either failure leaves the dialog open with
    // Oculto untouched. The message quotes an expected percentage of 100, but the test rests on
    // the amounts alone.
    if (!ValidaFilas())
        return;
    Moneda sumaPorcentaje, sumaImporte;
    if (Validato(sumaPorcentaje, sumaImporte)) {
        // Done before the dialog hides, so that Reparto and SCriptCCosto, which read the grid,
        // already find the corrected last row.
        AjustaDiferencia();
        gCancelar = false;
        Oculto = true;
        return;
    }
    const QString crlf = QStringLiteral("\r\n");
    const QString mensaje =
        QStringLiteral("LOS DATOS ESTÁN FUERA DE LOS LÍMITES ESPERADOS!!!") + crlf + crlf +
        QStringLiteral("Valores esperados:") + crlf + QStringLiteral("    Porcentaje = 100.000") + crlf +
        QStringLiteral("    Importe = ") + fmtCC(ImporteLinea()) + crlf +
        QStringLiteral("Valores resultantes:") + crlf + QStringLiteral("    Porcentaje = ") +
        fmtCC(sumaPorcentaje) + crlf + QStringLiteral("    Importe = ") + fmtCC(sumaImporte) + crlf + crlf +
        QStringLiteral("Por favor corrija los datos y vuelva a intentarlo.");
    Dialogos::MsgBox(mensaje, vbCritical, QStringLiteral("ATENCIÓN"));
}

void FrmConfirmaCCosto::CmdCancelar_Click()
{
    m_editor.Cancelar();
    // The rows stay in the grid after a cancel and Reparto would still return them; gCancelar is
    // what tells the caller not to use them.
    gCancelar = true;
    Oculto = true;
}

void FrmConfirmaCCosto::CmdConsultar_Click()
{
    // The search is offered only while the editor box is on the cost-centre column, as its tag
    // shows; elsewhere the key does nothing.
    if (txtEdit2.Tag() != u"CCOSTO")
        return;
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.CampoDevuelto = QStringLiteral("Codigo");
    RefColeccion ninguna;
    QString busqueda, where;
    c.ConsultaSearch(QStringLiteral("SELECT Codigo, DESCRIPCION FROM Ta_Ccosto ORDER BY Codigo"), ninguna,
                     QString(), busqueda, where, QString(), true);
    const QString elegido = c.ValorDevuelto.textoNoNulo().trimmed();
    if (elegido.isEmpty())
        return;
    // The chosen code is placed in the editor and Enter is simulated, so it goes the same way as a
    // typed one. The key needs a variable because the handler takes it by reference.
    txtEdit2.setText(elegido);
    txtEdit2.setVisible(true);
    txtEdit2_GotFocus();
    int enter = TeclaEnterCC;
    txtEdit2_KeyDown(enter);
}

bool FrmConfirmaCCosto::Form_KeyDown(int KeyCode)
{
    // True means the key was used up here, even if the acceptance it started was refused.
    switch (KeyCode) {
    case TeclaF2CC:
        CmdAceptar_Click();
        return true;
    case TeclaF5CC:
        CmdConsultar_Click();
        return true;
    case TeclaEscapeCC:
        CmdCancelar_Click();
        return true;
    default:
        return false;
    }
}

// ---- The grid and its editor ---------------------------------------------------------------------

bool FrmConfirmaCCosto::MsflexKey(int KeyCode)
{
    ModGlobal::TrampaErrores t = trampaCC(QStringLiteral("MSFlexGrid1_KeyDown"));
    // Becomes true only for the End key, asking the caller to move on from the grid; the other
    // keys are dealt with here.
    bool siguiente = false;
    t.paso([&] {
        switch (KeyCode) {
        case TeclaSuprimirCC:
            if (FgCCosto.Rows() <= 1)
                return;
            // Row 1 is emptied rather than removed, so a grid that has data rows keeps at least
            // one. On the header row the key does nothing.
            if (FgCCosto.Row() >= 2) {
                FgCCosto.RemoveItem(FgCCosto.Row());
            } else if (FgCCosto.Row() == 1) {
                for (int c = 0; c < FgCCosto.Cols(); ++c)
                    FgCCosto.setTextMatrix(1, c, QString());
            }
            break;
        case TeclaFinCC:
            siguiente = true;
            break;
        case TeclaInsertCC: {
            // The new row goes to the end, wherever the cursor is, and only its line number is
            // filled in.
            FgCCosto.AddItem(QString());
            const int nueva = FgCCosto.Rows() - 1;
            FgCCosto.setTextMatrix(nueva, ColLineaCC, QString::number(nueva));
            break;
        }
        default:
            break;
        }
    });
    return siguiente;
}

void FrmConfirmaCCosto::FgCCosto_KeyPress(int &KeyAscii)
{
    m_editor.MsflexGridEdt(KeyAscii);
    // The focus routine is called directly once the key has opened the editor, since it sets the
    // box's colour and arms its validation.
    if (m_editor.Editando())
        txtEdit2_GotFocus();
}

void FrmConfirmaCCosto::FgCCosto_DblClick()
{
    m_editor.Grilla_DblClick();
    if (m_editor.Editando())
        txtEdit2_GotFocus();
}

void FrmConfirmaCCosto::FgCCosto_Click()
{
    m_editor.Text_Propiedades(FgCCosto.Col());
}

void FrmConfirmaCCosto::FgCCosto_EnterCell()
{
    m_editor.Text_Propiedades(FgCCosto.Col());
    // The box is emptied only while hidden; clearing a visible one would lose what is being typed.
    if (!txtEdit2.isVisible())
        txtEdit2.setText(QString());
}

void FrmConfirmaCCosto::FgCCosto_GotFocus()
{
    m_editor.Grilla_GotFocus();
}

void FrmConfirmaCCosto::txtEdit2_GotFocus()
{
    m_editor.Text_Propiedades(FgCCosto.Col());
    txtEdit2.BackColor = ColorCianCC;
    // Arms the check on leaving again, because txtEdit2_KeyDown switches it off after a successful
    // edit.
    txtEdit2.CausesValidation = true;
    Foco = QStringLiteral("txtEdit2");
}

void FrmConfirmaCCosto::txtEdit2_LostFocus()
{
    txtEdit2.BackColor = ColorBlancoCC;
    txtEdit2.ForeColor = 0;
    // The check refers to the grid's current row. When the edit ended by keyboard the cursor may
    // have moved on already, hence the switch.
    if (txtEdit2.CausesValidation)
        CampoValida(txtEdit2);
}

bool FrmConfirmaCCosto::txtEdit2_KeyDown(int &KeyCode)
{
    m_editor.Text_Propiedades(FgCCosto.Col());
    const bool fin = m_editor.TxtEdit_KeyDown(KeyCode, 0);
    // If the check failed or the editor is still open, the focus and the validation stay with the
    // box.
    if (fin && !m_error && !m_editor.Editando()) {
        // The check has just passed on this cell: the editor losing the focus to the grid now
        // does not run it again, on the cell the cursor moved to.
        txtEdit2.CausesValidation = false;
        Foco = QStringLiteral("FgCCosto");
    }
    return fin;
}

void FrmConfirmaCCosto::Escribir(const QString &texto)
{
    m_editor.Text_Propiedades(FgCCosto.Col());
    m_editor.Escribir(texto);
}

// ---- The cost-centre search ----------------------------------------------------------------------

void FrmConfirmaCCosto::txtCCosto_GotFocus()
{
    txtCCosto.BackColor = ColorCianCC;
}

void FrmConfirmaCCosto::txtCCosto_LostFocus()
{
    txtCCosto.BackColor = ColorBlancoCC;
    // Moving down into the list also takes the focus away from this box; without the flag the list
    // would vanish just as it is entered.
    if (!m_yendoALista) {
        listVisible = false;
        list.clear();
    }
}

void FrmConfirmaCCosto::txtCCosto_KeyUp()
{
    const qsizetype blanco = lblCuenta.indexOf(u' ');
    const QString cuenta = blanco < 0 ? QString() : lblCuenta.left(blanco).trimmed();
    // The text may appear anywhere in the code or the description, and an empty box lists
    // everything. TextoParaLike and the EscapeLike clause after each like belong together, so that
    // typed wildcards count as ordinary characters. Only cost centres of the account's fixed split
    // are searched.
    const QString patron = u'%' + DB_Dll::TextoParaLike(txtCCosto.Text.trimmed()) + u'%';
    QString sql =
        QStringLiteral(
            "       SELECT CC.CODIGO AS CCOSTO, CC.DESCRIPCION  FROM MA_CUENTASCCOSTO c with(nolock)   "
            " inner join TA_CCOSTO CC on C.CCOSTO = CC.CODIGO  "
            " WHERE c.CODIGO = ? and ( CC.CODIGO  like ?") +
        DB_Dll::EscapeLike + QStringLiteral(" OR CC.Descripcion like ?") + DB_Dll::EscapeLike +
        QStringLiteral(")");
    listVisible = true;
    list.clear();
    listIndex = -1;
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(cuenta), Valor(patron), Valor(patron)});
    // The blanks push the code out to the right of the description, and list_Click cuts the entry
    // at " | " to recover it: an entry ending in " | 0012" gives 0012.
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext())
        list << rs.Fields(QStringLiteral("DESCRIPCION")).Value().textoNoNulo() + QString(50, u' ') +
                    QStringLiteral(" | ") + rs.Fields(QStringLiteral("CCOSTO")).Value().textoNoNulo();
    gDB_Dll().CierraRecordset(rs);
}

void FrmConfirmaCCosto::txtCCosto_KeyDown(int KeyCode)
{
    if (KeyCode == TeclaAbajoCC) {
        // Raised before the focus is asked for, since txtCCosto_LostFocus reads it to decide
        // whether to keep the list. TomarDatosgrid lowers it once a row is found.
        m_yendoALista = true;
        Foco = QStringLiteral("list");
    } else if (KeyCode == TeclaEnterCC) {
        Foco = QStringLiteral("txtPorcentaje");
    }
}

void FrmConfirmaCCosto::list_Click(int indice)
{
    if (indice < 0 || indice >= list.size())
        return;
    listIndex = indice;
    const QString &elemento = list[indice];
    const qsizetype barra = elemento.indexOf(QStringLiteral(" | "));
    // The 3 skips the separator itself; an entry without one clears the search box.
    txtCCosto.Text = barra < 0 ? QString() : elemento.mid(barra + 3).trimmed();
}

void FrmConfirmaCCosto::list_DblClick(int indice)
{
    // The click must come first: it puts the code into the search box, and that text is what
    // TomarDatosgrid looks for in the grid.
    list_Click(indice);
    TomarDatosgrid();
}

void FrmConfirmaCCosto::list_Enter(int indice)
{
    list_DblClick(indice);
    // Continues as if Enter had been pressed in the search box, so the focus goes on to the
    // percentage.
    txtCCosto_KeyDown(TeclaEnterCC);
}

// ---- The window's hook ---------------------------------------------------------------------------

MostrarConfirmaCCosto fijarMostrarFrmConfirmaCCosto(MostrarConfirmaCCosto mostrar)
{
    // The previous function is handed back, so a caller that replaces it for a while can put it
    // back afterwards.
    return std::exchange(g_mostrarConfirmaCCosto, mostrar);
}

void MostrarFrmConfirmaCCosto(FrmConfirmaCCosto &f)
{
    // Without a window the missing hook is reported and the form is left as it was: neither Oculto
    // nor gCancelar is changed here.
    if (!g_mostrarConfirmaCCosto) {
        EstadoGlobal::faltaGancho(GanchoMostrarConfirmaCCosto);
        return;
    }
    g_mostrarConfirmaCCosto(f);
}

} // namespace Contabilidad
