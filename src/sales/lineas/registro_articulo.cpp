/*
 * Fills the grid line of an article from its database record, and holds related line rules:
 * proforma and by-law VAT marks, the price-list check and the copy from another line of the same
 * article. AsignaRSArtic is the main path; it works on the grid's current row in numbered steps,
 * some of which read cells written by earlier ones, so their order matters. The form state, grid,
 * editor, last-sales recordset and division flag are references shared with the owner. When set,
 * actualizaEstado refreshes estado first, and servicios replaces the default rate look-up and
 * error handling.
 */
#include "sales/lineas/registro_articulo.h"

#include "db/cierre_recordset.h"
#include "db/db_dll.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales.h"
#include "document/totales/modglobal_cotizacion.h"
#include "platform/errorvb.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/comun/ayudas_ventas.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/lineas/controles_lineas.h"
#include "util/errores.h"
#include "util/formato.h"

#include <algorithm>

namespace Ventas {

// The three markers are bound by position: document type, article, account. The descending date
// order is what makes TOP 10 mean the latest ten rows.
const QString SqlUltimasVentas = QStringLiteral(
    "SELECT TOP 10 C.TC, C.IDCOMPROBANTE, C.FECHA, C.CUENTA, C.NOMBRE AS RAZON_SOCIAL, I.IDUNIDAD, "
    "I.CANTIDAD, I.IMPORTE_S_IVA, I.AlicIVA FROM V_MV_Cpte C INNER JOIN V_MV_CpteInsumos I "
    "ON C.TC = I.TC AND C.IDCOMPROBANTE = I.IDCOMPROBANTE "
    "WHERE C.TC = ? AND I.IDARTICULO = ? AND C.CUENTA = ? ORDER BY C.FECHA DESC");

namespace {

namespace Col = ColArticulo;
// Columns of the articles grid this file writes that have no name in the grid layout yet.
constexpr int PuntoPedido = 74;
constexpr int PuntoMaximo = 75;
constexpr int DepositoPunto = 76;
constexpr int StockOferta = 106;

using AyudasVentas::ExentoLey;
using AyudasVentas::igual;
using AyudasVentas::textoColumna;
using AyudasVentas::valorColumna;

// The columns of the article's record, read by name. A line is filled from about forty of them, the
// same names from a record of the same layout line after line: each name's position is kept
// (in the registrar's `posiciones`) and used again while that position still holds that name. A name
// the record does not have raises the data layer's own error.
class ColumnasArticulo {
public:
    ColumnasArticulo(ADODB::Recordset &rs, std::vector<std::pair<const char *, int>> &posiciones)
        : m_rs(rs), m_posiciones(posiciones)
    {
    }

    Valor valor(const char *nombre)
    {
        for (const auto &[n, i] : m_posiciones) {
            // Names are compared by pointer, which is cheap; equal text at another address only
            // misses and goes on to the look-up by name. The range test must come before
            // Fields(i), and the column's real name is checked because the kept position may come
            // from a record with another layout.
            if (n == nombre && i < m_rs.FieldCount() &&
                m_rs.Fields(i).Name().compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0)
                return m_rs.Fields(i).Value();
        }
        const int i = m_rs.indiceCampo(QString::fromLatin1(nombre));
        if (i < 0)
            return valorColumna(m_rs, nombre);
        // A position that no longer fits is overwritten instead of added again, so each pointer
        // has at most one entry and the list does not grow when layouts alternate.
        auto it = std::find_if(m_posiciones.begin(), m_posiciones.end(),
                               [nombre](const auto &p) { return p.first == nombre; });
        if (it == m_posiciones.end())
            m_posiciones.emplace_back(nombre, i);
        else
            it->second = i;
        return m_rs.Fields(i).Value();
    }
    QString texto(const char *nombre) { return ToziJix2::ValorNoNulo(valor(nombre)).textoNoNulo(); }

private:
    ADODB::Recordset &m_rs;
    std::vector<std::pair<const char *, int>> &m_posiciones;
};

// A yes/no column in a cell: "-1" when true; "0" when false, empty or Null.
QString bandera(ColumnasArticulo &rs, const char *nombre)
{
    const Valor v = rs.valor(nombre);
    if (v.esNull() || v.esEmpty())
        return QStringLiteral("0");
    bool si = false;
    try {
        si = v.CBool();
    } catch (const ErrorVB &) {
        // Text that does not convert to a boolean directly is read by the program's own yes/no
        // rule instead of failing the step.
        si = ModGlobal::TextoABooleano(v.textoNoNulo().trimmed());
    }
    return si ? QStringLiteral("-1") : QStringLiteral("0");
}

// A number kept as text in a cell: what the column holds read as a number, anything else 0.
QString textoNumeroColumna(ColumnasArticulo &rs, const char *nombre)
{
    return GrillaFlex::TextoNumero(ToziJix2::ValorDoble(rs.texto(nombre).trimmed()));
}

} // namespace

// Only references are kept, so all five objects must outlive this one, and a change the owner
// makes to the division flag is seen at once.
RegistroArticulo::RegistroArticulo(EstadoVentas &estadoVentas, GrillaFlex &grilla, EditorCelda &editor,
                                   bool &division, ADODB::Recordset &ultimas)
    : f(estadoVentas), MSFlexGrid2(grilla), txtEdit2(editor), mDivisionPorPresentacion(division),
      mRsUltimasVadoza(ultimas)
{
}

RegistroArticulo::~RegistroArticulo() = default;

QString RegistroArticulo::textoCampo(const QString &dataField) const
{
    // A field the form does not have reads as empty text, so callers cannot tell it from a blank
    // one.
    const int i = f.IndiceCampo(dataField);
    return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
}

QString RegistroArticulo::celda(int col) const
{
    return MSFlexGrid2.TextMatrix(MSFlexGrid2.Row(), col);
}

// Writes to the grid's current row, so moving the row during a fill would split the data between
// two lines. The overload with fila does not depend on the current row.
void RegistroArticulo::ponerCelda(int col, const QString &t)
{
    MSFlexGrid2.setTextMatrix(MSFlexGrid2.Row(), col, t);
}

void RegistroArticulo::ponerCelda(int fila, int col, const QString &t)
{
    MSFlexGrid2.setTextMatrix(fila, col, t);
}

clsTotales &RegistroArticulo::totales()
{
    // The form's object is looked for on every call, so one assigned later takes over. The private
    // one is created at first need and then reused.
    if (estado.mTotales)
        return *estado.mTotales;
    if (!m_totalesPropios)
        m_totalesPropios = std::make_unique<clsTotales>();
    return *m_totalesPropios;
}

Moneda RegistroArticulo::cotizacion(const QString &moneda, const QString &fecha)
{
    // Local copies are handed over, so nothing the look-up does to its arguments can reach the
    // caller's strings.
    QString m = moneda;
    QString d = fecha;
    return servicios.ObtieneCotizacion ? servicios.ObtieneCotizacion(m, d)
                                       : ModGlobal::ObtieneCotizacion(m, d);
}

void RegistroArticulo::ultimasVentas()
{
    DB_Dll &db = gDB_Dll();
    // The type is the last five characters of the form's text, trimmed: a text ending in "   FC"
    // gives "FC".
    const QString tipo = f.TextoTC().right(5).trimmed();
    const QString articulo = ToziJix2::CodigoFormateado(celda(Col::Codigo), ToziJix2::AnchoCodigoArticulo);
    const QString cuenta = textoCampo(QStringLiteral("CUENTA")).trimmed();
    // The recordset is the owner's and may still hold the previous article's rows, so it is closed
    // before it is opened again. It is left open here for the owner to read.
    db.CierraRecordset(mRsUltimasVadoza);
    QString sql = SqlUltimasVentas;
    db.AbrirRecordsetConParametros(sql, mRsUltimasVadoza, {Valor(tipo), Valor(articulo), Valor(cuenta)});
}

// ---- AsignaRSArtic ------------------------------------------------------------------------------

void RegistroArticulo::AsignaRSArtic(ADODB::Recordset &registro, QString &CondIvaEmpresa)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    ModGlobal::Trampa t(
        QStringLiteral("AsignaRSArtic"), [this](const ErrorVB &e, const std::optional<QString> &rutina) {
            return servicios.ManejaError ? servicios.ManejaError(e, rutina)
                                         : ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
        });
    // Taken once, before the steps; step 8 decides on this value. The column reader below keeps
    // its positions in the registrar, so the next article's fill can reuse them.
    const QString tc = f.FNTC();
    ColumnasArticulo rs(registro, m_posicionesArticulo);

    // 1. The rate the cost is taken without VAT at.
    double tasa = estado.mAlicuotaIVA;
    t.paso([&] {
        // An article rate of 10.5 is used as it is; a rate of 0 or blank, or a company condition
        // of "5", falls back to mAlicuotaIVA. The variable already holds that setting, so step 11
        // has a rate even if this step does not finish.
        const double tasaArticulo = ToziJix2::ValorDoble(rs.texto("TasaIVA").trimmed());
        tasa = (tasaArticulo == 0 || CondIvaEmpresa.trimmed() == QStringLiteral("5")) ? estado.mAlicuotaIVA
                                                                                      : tasaArticulo;
    });
    // 2. The unit-equivalence factor 1, by multiplication.
    t.paso([&] {
        ponerCelda(Col::Coeficiente, QStringLiteral("1"));
        ponerCelda(Col::TipoCoeficiente, QStringLiteral("*"));
    });
    // 3. Taxes, exemption, supplier's code.
    t.paso([&] { ponerCelda(Col::Impuestos, rs.texto("Impuestos")); });
    t.paso([&] { ponerCelda(Col::ITC, rs.texto("iTc")); });
    t.paso([&] { ponerCelda(Col::Exento, bandera(rs, "Exento")); });
    t.paso([&] { ponerCelda(Col::CodigoProveedor, rs.texto("CodigoArtProveedor")); });
    // 4. The proforma mark and the exemption by law.
    t.paso([&] { AsignaIvaProformaEspecial(std::int16_t(MSFlexGrid2.Row()), rs.texto("Descripabrev")); });
    // Both marks come after the Exento cell was copied from the record, because they may overwrite
    // it with "1"; step 16 then reads the result.
    t.paso([&] {
        ExentoPorLey(std::int16_t(MSFlexGrid2.Row()), rs.texto("procedencia"),
                     textoCampo(QStringLiteral("CONDICIONIVA")).trimmed());
    });
    // 5. Serials and lots; "-0" asks no lot although lots are assigned automatically.
    t.paso([&] { ponerCelda(Col::PideSerie, bandera(rs, "UsaSerie")); });
    t.paso([&] { ponerCelda(Col::PideLote, bandera(rs, "UsaLote")); });
    t.paso([&] {
        if (!estado.mLoteAutomatico)
            return;
        // The automatic mode overrides the article's own UsaLote, so this has to follow the plain
        // copy. The second write then takes the request back for an article without stock control.
        ponerCelda(Col::PideLote, QStringLiteral("-1"));
        const Valor sinControl = rs.valor("NO_CONTROLA_STOCK");
        if (!sinControl.esNull() && bandera(rs, "NO_CONTROLA_STOCK") == QStringLiteral("-1"))
            ponerCelda(Col::PideLote, QStringLiteral("-0"));
    });
    // 6. Marks, group, type, account, bar code, equivalence.
    t.paso([&] { ponerCelda(Col::Perecedero, bandera(rs, "Perecedero")); });
    t.paso([&] { ponerCelda(Col::PideTalle, bandera(rs, "UsaTalle")); });
    t.paso([&] { ponerCelda(Col::Rubro, rs.texto("idRubro").trimmed()); });
    t.paso([&] { ponerCelda(Col::TipoArticulo, rs.texto("idTipo").trimmed()); });
    t.paso([&] { ponerCelda(Col::CuentaContable, rs.texto("CuentaContable").trimmed()); });
    t.paso([&] { ponerCelda(Col::CodigoBarra, rs.texto("codigobarra").trimmed()); });
    t.paso([&] { ponerCelda(Col::PideEquivalencia, bandera(rs, "PIDEEQUIVALENCIA")); });
    // 7. Units.
    t.paso([&] {
        // Reads the cell written by the last line of step 6. Without the equivalence flag the unit
        // already in the line stays.
        if (celda(Col::PideEquivalencia) == QStringLiteral("-1"))
            ponerCelda(Col::Unidad, rs.texto("IdUnidad").trimmed());
    });
    t.paso([&] { ponerCelda(Col::UnidadBulto, rs.texto("UMCB4").trimmed()); });
    // 8. An order note is counted in the transport unit, without equivalence.
    t.paso([&] {
        // Must follow steps 6 and 7, since it replaces both the unit and the equivalence flag they
        // set.
        if (tc != QStringLiteral("NP"))
            return;
        ponerCelda(Col::Unidad, rs.texto("ud_tte").trimmed());
        ponerCelda(Col::PideEquivalencia, QStringLiteral("0"));
    });
    // 9. Stock points, their warehouse, the family.
    t.paso([&] { ponerCelda(PuntoMaximo, textoNumeroColumna(rs, "PuntoMaximo")); });
    t.paso([&] { ponerCelda(PuntoPedido, textoNumeroColumna(rs, "PuntoPedido")); });
    // Copies the warehouse the line has at this moment; a later change of the line's warehouse
    // does not reach this cell from here.
    t.paso([&] { ponerCelda(DepositoPunto, celda(Col::Deposito)); });
    t.paso([&] { ponerCelda(ColFamilia, rs.texto("IdFamilia").trimmed()); });
    // 10. Loan, currency, rate 1.
    t.paso(
        [&] { ponerCelda(Col::EnComodato, estado.mEnComodato ? QStringLiteral("1") : QStringLiteral("0")); });
    t.paso([&] {
        ponerCelda(Col::Moneda, rs.texto("Moneda"));
        // Step 12 multiplies by this cell and replaces it only for a foreign-currency article, so
        // the 1 has to be in place before.
        ponerCelda(Col::Cotizacion, QStringLiteral("1"));
    });
    // 11. The cost, without VAT when the master keeps it with VAT (an exempt article's as it is).
    Moneda costo;
    t.paso([&] {
        // VAT is taken off only when Exento is not Null and reads as false and mCostoConIVA is
        // set. A Null Exento therefore leaves the cost as stored. A Null or blank cost becomes 0
        // instead of going through the currency conversion.
        const Valor exento = rs.valor("Exento");
        const Valor valorCosto = rs.valor("Costo");
        if (!exento.esNull() && bandera(rs, "Exento") == QStringLiteral("0") && estado.mCostoConIVA)
            costo = totales().ImporteSinAlicIva(valorCosto.esNull() ? Moneda() : valorCosto.CCur(), tasa);
        else
            costo = ToziJix2::ValorNoNulo(valorCosto).textoNoNulo().trimmed().isEmpty() ? Moneda()
                                                                                        : valorCosto.CCur();
    });
    // 12. The exchange rate and the cost in the document's currency.
    t.paso([&] {
        const QString monedaArticulo = rs.texto("Moneda");
        const QString monedaCpte = estado.mMonedaCpte.trimmed();
        const QString fecha = textoCampo(QStringLiteral("fecha"));
        // In currency "1" the rate is written to the cell first and then read back as the factor:
        // a cost of 10 at a rate of 1200 gives 12000, and an article in currency 1 is multiplied
        // by the 1 from step 10.
        if (monedaCpte == QStringLiteral("1")) {
            if (Valor::Val(monedaArticulo) != 1)
                ponerCelda(Col::Cotizacion, cotizacion(monedaArticulo, fecha).texto());
            ponerCelda(Col::Costo, (costo * ToziJix2::ValorNumero(celda(Col::Cotizacion))).texto());
            return;
        }
        // A document in another currency: the cost goes from the article's currency to the
        // document's through both rates; column 95 keeps 1.
        Moneda enCpte = costo;
        // A cost of 10 with an article rate of 1200 and a document rate of 1500 becomes 10 * 1200
        // / 1500 = 8. With equal currencies, or a blank document currency (Val gives 0), the cost
        // is written unconverted.
        if (Valor::Val(monedaCpte) > 1 && Valor::Val(monedaArticulo) != Valor::Val(monedaCpte)) {
            const Moneda deArticulo =
                Valor::Val(monedaArticulo) == 1 ? Moneda(1) : cotizacion(monedaArticulo, fecha);
            const Moneda deCpte = cotizacion(monedaCpte, fecha);
            // A rate of 0 raises the error before the division, and the cost cell is then not
            // written by this step.
            if (deCpte == Moneda())
                throw ErrorVB(11, QStringLiteral("Division by zero"));
            enCpte = Moneda::desdeDouble((costo * deArticulo) / deCpte);
        }
        ponerCelda(Col::Costo, enCpte.texto());
    });
    // 13. Dimensions, variant defaults (or quantity breaks), stock on offer.
    t.paso([&] { ponerCelda(Col::Espesor, rs.texto("Espesor")); });
    t.paso([&] { ponerCelda(Col::Ancho, rs.texto("Ancho")); });
    t.paso([&] { ponerCelda(Col::SexoDefault, rs.texto("SexoDefault")); });
    t.paso([&] { ponerCelda(Col::ColorDefault, rs.texto("ColorDefault")); });
    t.paso([&] { ponerCelda(StockOferta, rs.texto("stockoferta")); });
    // 14. The family check; the routine goes on whatever it found.
    t.paso([&] {
        if (servicios.ValidaFamilia)
            servicios.ValidaFamilia();
    });
    // 15. The customer's last sales of the article, for typed entry only.
    t.paso([&] {
        // The codes made of one to three asterisks are left out, and so is the final validation,
        // so the query does not run for every line again at that point.
        const QString codigo = celda(Col::Codigo).trimmed();
        if (f.mValidacionFinal || codigo == QStringLiteral("*") || codigo == QStringLiteral("**") ||
            codigo == QStringLiteral("***") || estado.ChkUltimosDiez == 0)
            return;
        ultimasVentas();
    });
    // 16. An exempt line has rate 0, unless it is exempt by law.
    t.paso([&] {
        // Uses the Exento cell after the record, the proforma mark and the by-law rule have all
        // had their say; "1" comes from the marks and "-1" from the record. The by-law case is
        // recognised by the article's procedencia, and its rate is left alone.
        const QString e = celda(Col::Exento).trimmed();
        if (!igual(rs.texto("procedencia"), ExentoLey) &&
            (e == QStringLiteral("1") || e == QStringLiteral("-1")))
            ponerCelda(Col::TasaIVA, QStringLiteral("0"));
    });
    // 17. Lumber-yard units: counted in the fourth bar code's unit, priced in the article's.
    t.paso([&] {
        // With UMCB4 "P" and IdUnidad "M" the line is counted in P and priced in M. This replaces
        // the unit of steps 7 and 8, but not during the final validation, where units already in
        // the line must survive.
        if (estado.MADERERA && !celda(Col::UnidadBulto).trimmed().isEmpty() && !f.mValidacionFinal) {
            ponerCelda(Col::UnidadPrecio, rs.texto("IdUnidad").trimmed());
            ponerCelda(Col::Unidad, rs.texto("UMCB4").trimmed());
        }
        // Runs in the final validation too, but only fills a blank price unit, so it never
        // replaces one that is there.
        if (estado.MADERERA && celda(Col::UnidadPrecio).isEmpty())
            ponerCelda(Col::UnidadPrecio, rs.texto("IdUnidad").trimmed());
    });
}

// ---- CopiaLineaMismoArticulo ---------------------------------------------------------------------

void RegistroArticulo::CopiaLineaMismoArticulo(QString &codigo, std::int16_t &fila)
{
    // The first other row with the same trimmed code wins: with the article in rows 1 and 3 and
    // fila 4, the five cells come from row 1. The search starts at row 1 and skips fila itself,
    // which would otherwise be copied onto itself. Without a match nothing is written.
    const QString buscado = codigo.trimmed();
    for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
        if (r == fila || MSFlexGrid2.TextMatrix(r, Col::Codigo).trimmed() != buscado)
            continue;
        for (const int c :
             {Col::Largo, Col::Unidad, Col::PrecioUnitario, Col::UnidadPrecio, Col::ImporteUnidad})
            ponerCelda(fila, c, MSFlexGrid2.TextMatrix(r, c));
        return;
    }
}

// ---- Proforma and exemption marks ------------------------------------------------------------------

void RegistroArticulo::AsignaIvaProformaEspecial(std::int16_t Linea, const QString &DescrAbrev)
{
    // AsignaRSArtic calls this halfway through its fill, so the hook runs a second time there and
    // later steps see the newly refreshed estado.
    if (actualizaEstado)
        actualizaEstado(estado);
    if (mDivisionPorPresentacion)
        return;
    const QString tc = f.FNTC();
    if (tc != QStringLiteral("NCFP") && tc != QStringLiteral("FP"))
        return;
    const QString d = DescrAbrev.trimmed();
    const QString marca = QStringLiteral("PROFORMA");
    // The exact word marks the line exempt, while "PROFORMA10.5" puts "10.5" in the rate cell. The
    // length test keeps the bare word out of the second case, which would write an empty rate. An
    // unmarked article gets rate 0 only on an FP without mRobaIvaProforma; on an NCFP it is left
    // as it was.
    if (igual(d, marca))
        ponerCelda(Linea, Col::Exento, QStringLiteral("1"));
    else if (d.length() > 8 && igual(d.left(8), marca))
        ponerCelda(Linea, Col::TasaIVA, d.mid(8));
    else if (tc == QStringLiteral("FP") && !estado.mRobaIvaProforma)
        ponerCelda(Linea, Col::TasaIVA, QStringLiteral("0"));
}

void RegistroArticulo::ExentoPorLey(std::int16_t Linea, const QString &Leyenda, const QString &CF)
{
    // This method only ever sets the exemption: when a condition fails, the cell keeps the value
    // taken from the record.
    if (mDivisionPorPresentacion)
        return;
    const QString c = CF.trimmed();
    const bool ley = igual(Leyenda.trimmed(), ExentoLey);
    // For conditions "3" and "5" the article's legend is enough. Condition "1" also needs a
    // setting for the customer's account, and any other condition changes nothing.
    if (c == QStringLiteral("3") || c == QStringLiteral("5")) {
        if (ley)
            ponerCelda(Linea, Col::Exento, QStringLiteral("1"));
        return;
    }
    if (c != QStringLiteral("1") || !ley)
        return;
    // The database is reached only after the legend has matched, so ordinary articles cost no
    // query.
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    CierreRecordset cierre(rs, db);
    QString sql = QStringLiteral("SELECT CLAVE FROM TA_CONFIGURACION WHERE CLAVE = ?");
    db.AbrirRecordsetConParametros(
        sql, rs, {Valor(QStringLiteral("IVACERO_") + textoCampo(QStringLiteral("CUENTA")).trimmed())});
    // The row's existence is the whole answer; its value is not read. Account 1234 is exempt when
    // the key IVACERO_1234 exists.
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        ponerCelda(Linea, Col::Exento, QStringLiteral("1"));
}

// ---- ArticuloEnListaPrecios ------------------------------------------------------------------------

bool RegistroArticulo::ArticuloEnListaPrecios(QString &codigo, QString &mensaje)
{
    if (actualizaEstado)
        actualizaEstado(estado);
    const QString tc = f.FNTC();
    // A changeable price list or a return to a supplier waives the check, except on FC, NC and ND,
    // where the article must be in the list regardless.
    if ((f.mModificaListaPrecios || estado.mDevolucionProveedores) && tc != QStringLiteral("FC") &&
        tc != QStringLiteral("NC") && tc != QStringLiteral("ND"))
        return true;
    // A document without a list has nothing to check against, so every code passes.
    const QString lista = textoCampo(QStringLiteral("IDLISTA")).trimmed();
    if (lista.isEmpty())
        return true;
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral(
        "SELECT TOP 1 IDARTICULO FROM V_MA_PRECIOS WHERE IDARTICULO = ? AND IDLISTA = ? AND TIPOLISTA = ?");
    // Article and list are brought to their fixed widths because the values are compared with the
    // stored codes; the trimmed list is kept for the message.
    db.AbrirRecordsetConParametros(sql, rs,
                                   {Valor(ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigoArticulo)),
                                    Valor(ToziJix2::CodigoFormateado(lista, ToziJix2::AnchoCodigo)),
                                    Valor(QStringLiteral("V"))});
    const bool hay = rs.State() == ADODB::adStateOpen && !rs.Eof();
    // The result is kept in hay first, so the recordset can be closed before either way out.
    db.CierraRecordset(rs);
    if (hay)
        return true;
    // A refusal does three things together: it empties the editor, fills mensaje and raises
    // mHayError on the form. On success mensaje and the flag are not touched, so an earlier error
    // stays set.
    txtEdit2.setText(QString());
    mensaje = QStringLiteral("El Artículo (") + codigo.trimmed() +
              QStringLiteral(") informado no existe en la lista de precios (") + lista +
              QStringLiteral(") especificada");
    f.mHayError = true;
    return false;
}

} // namespace Ventas
