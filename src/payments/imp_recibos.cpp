/*
 * Writes the rows of one receipt or payment order to the print work table and builds the formula
 * values that go with them. The routine at the end wraps its arguments in a request and gives it
 * to a GeneracionRecibo, whose Correr reads the applied documents and the ledger lines and walks
 * both lists side by side, so that one printed row can carry one of each. Credits, filler rows and
 * copies follow, in that order. Totals build up in the object while rows are made, so the formulas
 * come last. A failing statement is counted and passed over, and the operator is told once at the
 * end.
 */
#include "payments/imp_recibos.h"

#include "db/db_dll.h"
#include "document/contabilidad/ast_cuentasiva.h"
#include "document/numeracion/ast_valores.h"
#include "document/servicios/impresora_comprobante.h"
#include "output/printwork/aux_mv_cpte.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/reports/importe_letras.h"
#include "output/reports/seleccion_reporte.h"
#include "output/support/soporte_impresion.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <initializer_list>
#include <optional>

namespace IMP_Recibos {

namespace {

const QString RutinaRecibo = QStringLiteral("GeneraAuxiliarRecibo_PagoCobranza");
// The currency column of the credit, cheque and card rows: the local currency in key form.
const QString MonedaLocal = QStringLiteral("   1");

// Letter case is ignored but blanks are not, so the code must arrive exactly as it stands in the
// list.
bool esUnoRecibo(const QString &a, std::initializer_list<const char *> lista)
{
    for (const char *b : lista)
        if (a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Turns a date of whatever kind into short regional text. The attempts go from certain to loose: a
// real date, then text in the regional form, then ISO text; what none of them can read is printed
// as it came.
QString GeneracionRecibo::FechaRecibo(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return {};
    if (v.esFecha())
        return v.CDate().date().toString(Regional::FormatoFechaCorta);
    const QString t = v.textoNoNulo().trimmed();
    if (const auto f = Regional::leerFecha(t))
        return f->date().toString(Regional::FormatoFechaCorta);
    // Nineteen characters are a full ISO date and time, so "2024-03-15T10:20:30.123" loses its
    // fraction before it is parsed.
    if (const auto f = QDateTime::fromString(t.left(19), Qt::ISODate); f.isValid())
        return f.date().toString(Regional::FormatoFechaCorta);
    return t;
}

namespace {

// An amount of the report values: two decimals, grouped in thousands.
QString dosDecimales(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), 2, true);
}

// One formula assignment: the name as given (with its " = '"), the value with every apostrophe
// doubled, and the closing quote.
QString formula(const char *nombre, const QString &valor)
{
    return QString::fromLatin1(nombre) + Reportes::ValorFormula(valor) + u'\'';
}

} // namespace

// ---- The open row ----------------------------------------------------------------------------------

void GeneracionRecibo::FilaAbierta::Pon(const QString &columna, const Valor &valor)
{
    // A column already in the row gets the new value, whatever its letter case, so the insert does
    // not name it twice. Otherwise it goes at the end.
    for (auto &[nombre, v] : m_columnas)
        if (nombre.compare(columna, Qt::CaseInsensitive) == 0) {
            v = valor;
            return;
        }
    m_columnas.append({columna, valor});
}

Valor GeneracionRecibo::FilaAbierta::Columna(const QString &columna) const
{
    for (const auto &[nombre, v] : m_columnas)
        if (nombre.compare(columna, Qt::CaseInsensitive) == 0)
            return v;
    // A column that was not set gives a blank value, which AImporte counts as zero. CorreFilas
    // relies on this to add up rows that have no applied document.
    return Valor();
}

// ---- Helpers -----------------------------------------------------------------------------------------

GeneracionRecibo::GeneracionRecibo(DB_Dll &db) : m_db(db)
{
}

// Runs one database step under the trap that Correr sets up, so it must not be called before that.
// An error does not leave this method: it is noted, the run goes on, and the result tells whether
// the step worked.
bool GeneracionRecibo::Sentencia(const std::function<void()> &accion)
{
    return m_trampa->paso(accion);
}

QList<GeneracionRecibo::Fila> GeneracionRecibo::LeeFilas(const QString &sql, const QList<Valor> &valores)
{
    QList<Fila> filas;
    Sentencia([&] {
        // The list is emptied inside the action, so running it starts from nothing. A read that
        // fails looks like one without rows to callers, while the trap keeps the failure.
        filas.clear();
        auto rs = m_db.gCnn().Execute(sql, valores);
        if (rs)
            filas = Fila::leer(*rs);
    });
    return filas;
}

bool GeneracionRecibo::GrabaFila(const FilaAbierta &fila)
{
    // These key columns are the ones FilasRelleno and Copias filter by, so they must be written
    // with the same values those queries bind.
    PrintWork::Columnas columnas{{QStringLiteral("Usuario"), Valor(ClaveUsuario)},
                                 {QStringLiteral("TC"), Valor(tc)},
                                 {QStringLiteral("IdComprobante"), Valor(IdRecibo)},
                                 {QStringLiteral("IdComplemento"), Valor(0)}};
    bool conTipo = false;
    for (const auto &[nombre, v] : fila.Columnas()) {
        conTipo = conTipo || nombre.compare(u"Tipo", Qt::CaseInsensitive) == 0;
        columnas.append({nombre, v});
    }
    // Rows are type "1" unless they say otherwise. Copias duplicates exactly the rows of that
    // type.
    if (!conTipo)
        columnas.append({QStringLiteral("Tipo"), Valor(QStringLiteral("1"))});
    return Sentencia([&] { PrintWork::InsertaFila(m_db.gCnn(), columnas); });
}

// Past the end this gives an empty row instead of reading outside the list. InicioLinea needs
// that, since it asks for the applied document even when only ledger lines are left.
GeneracionRecibo::Fila GeneracionRecibo::AplicadaActual() const
{
    return HayAplicada() ? m_aplicadas[m_iAplicada] : Fila();
}

GeneracionRecibo::Fila GeneracionRecibo::LineaActual() const
{
    return HayLinea() ? m_lineas[m_iLinea] : Fila();
}

QString GeneracionRecibo::Importe(const Valor &v)
{
    return ModGlobal::FmtMoneda(Valor(AImporte(v)), -1);
}

// Null and blank count as zero, and so does anything that is neither text nor number. Text is
// parsed because LadoAplicado stores its amounts already formatted, and CorreFilas turns them back
// into money to total them.
Moneda GeneracionRecibo::AImporte(const Valor &v)
{
    if (v.esNull() || v.esEmpty())
        return Moneda();
    if (v.esTexto())
        return ToziJix2::TextoAImporte(v.texto());
    if (v.esNumerico())
        return v.CCur();
    return Moneda();
}

bool GeneracionRecibo::EsCobro() const
{
    return esUnoRecibo(tc, {"CB", "CBFP", "CBCT"});
}

// A type in neither this family nor that of EsCobro is still processed: it gets the payment side's
// retention accounts and no list of credits.
bool GeneracionRecibo::EsPago() const
{
    return esUnoRecibo(tc, {"PG", "OPG", "PGFP"});
}

// ---- The run -------------------------------------------------------------------------------------------

bool GeneracionRecibo::Correr(const PedidoRecibo &p, QStringList &Formulas)
{
    m_p = p;
    m_primerError.reset();
    // The handler keeps the first error, usually the one that explains those after it, and answers
    // vbIgnore so the run continues. The trap is built anew for each run, which also starts the
    // failure count afresh.
    m_trampa.emplace(RutinaRecibo, [this](const ErrorVB &e, const std::optional<QString> &) {
        if (!m_primerError)
            m_primerError = e;
        return vbIgnore;
    });
    tc = ToziJix2::CodigoTipoComprobante(p.TC);
    // The receipt's key is branch, number and letter joined without separators: 0001, 00000123 and
    // A give 000100000123A.
    IdRecibo = p.Sucursal + p.Numero + p.Letra;
    CuentaFiltro = p.CuentaFiltro.trimmed();
    ClaveUsuario = ModGlobal::ClaveEstacionImpresion().trimmed();
    IncluirCuitLibrador = false;
    CuentaDescuento.clear();
    CuentaLinea.clear();
    Contrapartida = false;
    ConceptoRecibo.clear();
    // The totals are members that later steps add to, so a second run on the same object would
    // otherwise start from the sums of the first.
    TotalImporteCpte = TotalImporteAplicado = TotalImporteSaldo = TotalImporteMP = Moneda();
    TotalRetGanancias = TotalRetIVA = TotalRetOtras = TotalRetIBrtos = TotalRetSUSS = TotalDescuentos =
        Moneda();
    m_tiposCompra.clear();

    Entrada();
    LeeListas();
    // When neither list has rows, Formulas is left as the caller passed it. The station's old rows
    // are gone all the same, because Entrada has already cleared them.
    if (!m_aplicadas.isEmpty() || !m_lineas.isEmpty()) {
        // The rows go in one transaction, each statement on its own within it (one the database
        // refuses is undone alone); the operator hears of failures once it has ended.
        ADODB::Connection &cn = m_db.gCnn();
        // If the transaction cannot be opened, the rows are still written, each on its own, and
        // the commit below is skipped.
        const bool enTransaccion = Sentencia([&] { cn.BeginTrans(); });
        // The order matters: the filler step counts the rows already written, so the credits must
        // be in by then, and the copies must come after the filler rows to include them.
        CorreFilas();
        ListaCreditos();
        if (m_p.Items != -1)
            FilasRelleno();
        if (m_p.CopiasPorPagina > 1)
            Copias();
        // A refused commit is followed by a rollback, so the connection is not left with an open
        // transaction.
        if (enTransaccion && !Sentencia([&] { cn.CommitTrans(); }))
            Sentencia([&] {
                // The level is checked first because the failed commit may have ended the
                // transaction already.
                if (cn.nivelTransaccion() > 0)
                    cn.RollbackTrans();
            });
        // The header may supply retentions that the rows did not, so it is read before the
        // formulas are built from the totals.
        RetencionesCabecera();
        ValoresReporte(Formulas);
    }
    // The message waits for the operator, so it comes after the transaction is over and holds no
    // locks.
    AvisaFallas();
    // False means that at least one statement failed; the rows and formulas that could be made are
    // there even so.
    return Fallas() == 0;
}

void GeneracionRecibo::AvisaFallas()
{
    if (Fallas() > 0 && m_primerError)
        PrintWork::AvisaPreparacionIncompleta(Fallas(), *m_primerError);
}

void GeneracionRecibo::Entrada()
{
    IncluirCuitLibrador = ModGlobal::Cfg(QStringLiteral("IncluirCuitLibrador"))
                              .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
    // The routine returns four accounts but only the discount one is kept, for InicioLinea to
    // compare with the filter account. EsCobro reads tc, so Correr must have set it before.
    QString retIva, retIB, retGan;
    ast::CuentasRetencionesCobrosPagos(retIva, retIB, retGan, CuentaDescuento, EsCobro(), m_db);
    // This runs before the transaction begins, so a later rollback does not bring the old rows
    // back.
    Sentencia([&] { PrintWork::BorraAuxiliarUsuario(m_db.gCnn(), ClaveUsuario); });
}

void GeneracionRecibo::LeeListas()
{
    // Applications to the same document and account are added together: two of 100 and 50 print as
    // one row of 150. The fixed order makes a reprint list the documents in the same sequence.
    m_aplicadas = LeeFilas(
        QStringLiteral("SELECT CUENTA, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, SUM(IMPORTE) AS IMPORTE, TC_PRINT, "
                       "IDCOMPROBANTE_PRINT, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN FROM MV_APLICACION "
                       "WHERE TC_PRINT = ? AND IDCOMPROBANTE_PRINT = ? GROUP BY CUENTA, TCO_ORIGEN, "
                       "IDCOMPROBANTE_ORIGEN, TC_PRINT, IDCOMPROBANTE_PRINT, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
                       "LETRA_ORIGEN ORDER BY TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, CUENTA"),
        {Valor(tc), Valor(IdRecibo)});
    m_lineas =
        LeeFilas(QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                                "AND LETRA = ? ORDER BY ID"),
                 {Valor(tc), Valor(m_p.Sucursal), Valor(m_p.Numero), Valor(m_p.Letra)});
    m_iAplicada = 0;
    m_iLinea = 0;
    // The longer list leads the walk and a tie goes to the applied documents: 3 documents with 3
    // lines are led by the documents, 2 with 5 by the lines. The choice also decides where
    // LadoAplicado looks for dates and amounts.
    AplicadasConducen = m_aplicadas.size() >= m_lineas.size();
}

void GeneracionRecibo::CorreFilas()
{
    const auto conduce = [&] { return AplicadasConducen ? HayAplicada() : HayLinea(); };
    const auto socio = [&] { return AplicadasConducen ? HayLinea() : HayAplicada(); };
    while (conduce()) {
        FilaAbierta fila;
        if (HayAplicada())
            LadoAplicado(fila);
        // The three totals are taken from the row itself, so they add up to what is printed,
        // converted to local currency where that applied. A row without a document adds zero.
        TotalImporteCpte += AImporte(fila.Columna(QStringLiteral("COLUMNA9")));
        TotalImporteAplicado += AImporte(fila.Columna(QStringLiteral("COLUMNA3")));
        TotalImporteSaldo += AImporte(fila.Columna(QStringLiteral("COLUMNA11")));
        if (HayLinea())
            InicioLinea(fila);
        GrabaFila(fila);
        // The test is repeated because InicioLinea may have used up the lines it looked through,
        // and the index must not move past the end.
        if (conduce()) {
            if (AplicadasConducen)
                ++m_iAplicada;
            else
                ++m_iLinea;
            // The other list advances only while the leading one still has an item to share a row
            // with.
            if (conduce() && socio()) {
                if (AplicadasConducen)
                    ++m_iLinea;
                else
                    ++m_iAplicada;
            }
        }
    }
}

void GeneracionRecibo::LadoAplicado(FilaAbierta &fila)
{
    // Fills the document side of the row: what was applied, the document's date and amount, and
    // its balance. Header, ledger and balance are looked up separately, since any of them may lack
    // the document.
    const Fila a = AplicadaActual();
    const QString tipo = a.campo("TCO_ORIGEN").textoNoNulo();
    const QString suc = a.campo("SUCURSAL_ORIGEN").textoNoNulo();
    const QString nro = a.campo("NUMERO_ORIGEN").textoNoNulo();
    const QString letra = a.campo("LETRA_ORIGEN").textoNoNulo();
    const QString tipo4 = ToziJix2::CodigoTipoComprobante(tipo);
    const QString idOrigen = suc + nro + letra;
    const QString porCuenta = CuentaFiltro.isEmpty() ? QString() : QStringLiteral(" AND CUENTA = ?");
    // Adds the account value exactly when porCuenta added its condition. It goes last, so the
    // account placeholder must remain the last one in each query that uses the pair.
    const auto conCuenta = [&](QList<Valor> valores) {
        if (!CuentaFiltro.isEmpty())
            valores << Valor(CuentaFiltro);
        return valores;
    };

    fila.Pon(QStringLiteral("COLUMNA2"), Valor(ToziJix2::TextoClaveComprobante(tipo, idOrigen)));
    Valor fecha, importe;
    bool hallado = false;
    QString cabecera = QStringLiteral("V_MV_CPTE");
    if (AplicadasConducen) {
        const QString clave = tipo.trimmed().toUpper();
        // Each document type is looked up once per run and the answer kept, because a receipt
        // often applies many documents of the same type. A type that is not found counts as not
        // being a purchase.
        if (!m_tiposCompra.contains(clave)) {
            const QList<Fila> t =
                LeeFilas(QStringLiteral("SELECT TOP 1 SISTEMA FROM V_TA_CPTE WHERE LTRIM(RTRIM(CODIGO)) = ?"),
                         {Valor(tipo.trimmed())});
            m_tiposCompra.insert(
                clave, !t.isEmpty() && Textos::igualesRecortados(t.first().campo("SISTEMA").textoNoNulo(),
                                                                 QStringLiteral("COMPRAS")));
        }
        if (m_tiposCompra.value(clave))
            cabecera = QStringLiteral("C_MV_CPTE");
    }
    const QList<Fila> cab =
        LeeFilas(QStringLiteral(
                     "SELECT FECHA, IMPORTE, MONEDA, COTIZACION FROM %1 WHERE TC = ? AND IDCOMPROBANTE = ?%2")
                     .arg(cabecera, porCuenta),
                 conCuenta({Valor(tipo4), Valor(idOrigen)}));
    // A document in another currency keeps its amounts, applications and balance in that currency,
    // while the receipt's payment lines are in local currency: its figures are printed at its own
    // rate, so that every amount and total of the receipt is in local currency.
    std::optional<Moneda> cambio;
    if (!cab.isEmpty()) {
        hallado = true;
        fecha = cab.first().campo("FECHA");
        importe = cab.first().campo("IMPORTE");
        const Valor cotizacion = cab.first().campo("COTIZACION");
        // The currency code is compared as a number, the local one being 1. A code of 2 with a
        // rate of 950 sets the conversion; a null, blank or zero rate leaves the amounts as they
        // are.
        if (ToziJix2::TextoAImporte(cab.first().campo("MONEDA").textoNoNulo().trimmed()) > Moneda(1) &&
            !cotizacion.esNull() && !cotizacion.esEmpty() && cotizacion.CDbl() > 0)
            cambio = Moneda::desdeDouble(cotizacion.CDbl());
    }
    // With a rate of 950.5, an amount of 100 becomes 95,050. Document amount, balance and applied
    // amount all go through here, so the three columns of a row stay in the same currency.
    const auto local = [&](const Valor &v) {
        return cambio ? ModGlobal::FmtMoneda(Valor(AImporte(v) * *cambio), -1) : Importe(v);
    };
    // Without a header, the first ledger line by ID gives date and amount. No rate is known on
    // this path, so the amounts are not converted.
    if (!hallado && AplicadasConducen) {
        const QList<Fila> as = LeeFilas(
            QStringLiteral(
                "SELECT FECHA, IMPORTE FROM MV_ASIENTOS WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? "
                "AND LETRA = ?%1 ORDER BY ID")
                .arg(porCuenta),
            conCuenta({Valor(tipo4), Valor(suc), Valor(nro), Valor(letra)}));
        if (!as.isEmpty()) {
            fecha = as.first().campo("FECHA");
            importe = as.first().campo("IMPORTE");
        }
    } else if (!hallado) {
        // When the ledger lines lead, the fallback takes the header amount that each ledger line
        // carries, CABIMPORTE, instead of the amount of the line alone.
        const QList<Fila> as = LeeFilas(
            QStringLiteral("SELECT FECHA, CABIMPORTE, FECHASUBDIARIO FROM MV_ASIENTOS WHERE TC = ? AND "
                           "SUCURSAL = ? AND NUMERO = ? AND LETRA = ?%1 ORDER BY ID")
                .arg(porCuenta),
            conCuenta({Valor(tipo4), Valor(suc), Valor(nro), Valor(letra)}));
        if (!as.isEmpty()) {
            const Valor sub = as.first().campo("FECHASUBDIARIO");
            // The subledger date is preferred, and the line's own date stands in when it is null
            // or blank.
            fecha = sub.esNull() || sub.esEmpty() ? as.first().campo("FECHA") : sub;
            importe = as.first().campo("CABIMPORTE");
        }
    }
    fila.Pon(QStringLiteral("COLUMNA1"), Valor(FechaRecibo(fecha)));
    fila.Pon(QStringLiteral("COLUMNA9"), Valor(local(importe)));

    const QList<Fila> saldo =
        LeeFilas(QStringLiteral(
                     "SELECT SALDO FROM VE_SALDOAPLICACION WHERE TCO_ORIGEN = ? AND SUCURSAL_ORIGEN = ? AND "
                     "NUMERO_ORIGEN = ? AND LETRA_ORIGEN = ?%1")
                     .arg(porCuenta),
                 conCuenta({Valor(tipo4), Valor(suc), Valor(nro), Valor(letra)}));
    // A document without a balance row prints "0" rather than a blank, and adds nothing to the
    // balance total.
    fila.Pon(QStringLiteral("COLUMNA11"),
             Valor(saldo.isEmpty() ? QStringLiteral("0") : local(saldo.first().campo("SALDO"))));
    fila.Pon(QStringLiteral("COLUMNA3"), Valor(local(a.campo("IMPORTE"))));
}

void GeneracionRecibo::InicioLinea(FilaAbierta &fila)
{
    // Moves through the lines until ClasificaLinea takes one for this row; those it turns down are
    // used up and do not return in later rows. If none fits, the row goes out with its document
    // side alone.
    while (HayLinea()) {
        const Fila linea = LineaActual();
        CuentaLinea = linea.campo("Cuenta").textoNoNulo();
        // The line is the counterpart when its account is both the filter account and that of the
        // applied document in the same row. Without a filter account it is not one.
        Contrapartida =
            !CuentaFiltro.isEmpty() && Textos::igualesRecortados(CuentaLinea, CuentaFiltro) &&
            Textos::igualesRecortados(AplicadaActual().campo("CUENTA").textoNoNulo(), CuentaLinea);
        // A second chance for a line on the filter account whose applied document has another
        // account or has run out: the payment means of the account decides.
        if (!Contrapartida && !CuentaFiltro.isEmpty() &&
            Textos::igualesRecortados(CuentaLinea, CuentaFiltro)) {
            const CuentaRecibo &c = Cuenta(CuentaLinea);
            Contrapartida = c.hallada && esUnoRecibo(c.medio, {"EF", "RI", "RG", "RB", "RO"});
        }
        // Once cleared, the discount account stays empty for the rest of the run, so this affects
        // the lines that follow too.
        if (!Contrapartida && !CuentaDescuento.isEmpty() &&
            Textos::igualesRecortados(CuentaDescuento, CuentaFiltro))
            CuentaDescuento.clear();
        // The first line with a detail gives the receipt its concept. This comes before the
        // classification, so a line that is then skipped can still provide it.
        if (ConceptoRecibo.trimmed().isEmpty())
            ConceptoRecibo = linea.campo("Detalle").textoNoNulo().trimmed();
        // Returns without advancing: the line now belongs to this row, and CorreFilas moves on
        // after writing it.
        if (ClasificaLinea(fila))
            return;
        SiguienteLinea();
    }
}

void GeneracionRecibo::ListaCreditos()
{
    QString tipos;
    if (EsCobro())
        tipos = QStringLiteral("'NC', 'CB', 'CBCT', 'CBFP'");
    else if (EsPago())
        tipos = QStringLiteral("'NCC', 'NCCP', 'ND', 'FC', 'PG', 'OPG', 'CJA', 'CC', 'RC'");
    else
        return; // a type of neither family lists no credits
    QList<Valor> valores{Valor(tc), Valor(IdRecibo)};
    // The type list is one of the constants above, so it can be put into the text; the values that
    // vary are bound. Their order is type and key, the account if there is one, then type and key
    // again.
    QString sql = QStringLiteral("SELECT * FROM MV_APLICACION WHERE TC_PRINT = ? AND IDCOMPROBANTE_PRINT = ? "
                                 "AND TC IN (%1)")
                      .arg(tipos);
    if (!CuentaFiltro.isEmpty()) {
        sql += QStringLiteral(" AND CUENTA = ?");
        valores << Valor(CuentaFiltro);
    }
    // The type lists include receipts themselves, such as CB and PG, so without this condition the
    // receipt's own applications would appear as credits.
    sql += QStringLiteral(" AND NOT (TC = ? AND IDCOMPROBANTE = ?) ORDER BY IDCOMPROBANTE_PRINT, ID");
    valores << Valor(tc) << Valor(IdRecibo);
    for (const Fila &c : LeeFilas(sql, valores)) {
        const QString tipo = c.campo("TC").textoNoNulo().trimmed();
        FilaAbierta fila;
        fila.Pon(QStringLiteral("COLUMNA4"), Valor(tipo));
        fila.Pon(QStringLiteral("COLUMNA6"), Valor(tipo + u' ' + c.campo("IdComprobante").textoNoNulo()));
        fila.Pon(QStringLiteral("COLUMNA8"), Valor(Importe(c.campo("Importe"))));
        fila.Pon(QStringLiteral("COLUMNA10"), Valor(MonedaLocal));
        // Credits count as payment means, so they raise the amount in words and the advance that
        // ValoresReporte works out.
        TotalImporteMP += AImporte(c.campo("Importe"));
        GrabaFila(fila);
    }
}

void GeneracionRecibo::FilasRelleno()
{
    qint64 filas = 0;
    const bool contadas = Sentencia([&] {
        auto rs = m_db.gCnn().Execute(
            QStringLiteral(
                "SELECT COUNT(*) FROM AUX_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ? AND USUARIO = ? "
                "AND INSTANCIA = ?"),
            {Valor(tc), Valor(IdRecibo), Valor(ClaveUsuario), Valor(PrintWork::InstanciaPrograma())});
        filas = rs && !rs->Eof() ? rs->Fields(0).Value().CLng() : 0;
    });
    // No filler is added when the count failed, when nothing was written or when the page is
    // already full. With Items at 10 and 7 rows written, the loop below adds 3.
    if (!contadas || filas == 0 || filas >= m_p.Items)
        return;
    for (qint64 i = filas; i < m_p.Items; ++i) {
        FilaAbierta fila;
        fila.Pon(QStringLiteral("COLUMNA4"), Valor(QStringLiteral("  ")));
        GrabaFila(fila);
    }
}

void GeneracionRecibo::Copias()
{
    const int copias = m_p.CopiasPorPagina;
    // The rows already written are copy 1, so numbering starts at 2: three copies per page add
    // types 2 and 3. Selecting type '1' as the source matters, because otherwise the third copy
    // would duplicate the second as well.
    for (int n = 2; n <= copias; ++n)
        Sentencia([&] {
            m_db.gCnn().Execute(
                QStringLiteral(
                    "INSERT INTO AUX_MV_CPTE (Instancia, TC, USUARIO, Seccion, IDCOMPROBANTE, IDCOMPLEMENTO, "
                    "COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, COLUMNA6, COLUMNA7, COLUMNA8, "
                    "Encabezado, "
                    "PieDePagina, COLUMNA9, COLUMNA10, COLUMNA11, Tipo) SELECT Instancia, TC, USUARIO, "
                    "Seccion, "
                    "IDCOMPROBANTE, IDCOMPLEMENTO, COLUMNA1, COLUMNA2, COLUMNA3, COLUMNA4, COLUMNA5, "
                    "COLUMNA6, "
                    "COLUMNA7, COLUMNA8, Encabezado, PieDePagina, COLUMNA9, COLUMNA10, COLUMNA11, ? FROM "
                    "AUX_MV_CPTE WHERE IDCOMPROBANTE = ? AND TC = ? AND Tipo = '1' AND USUARIO = ? AND "
                    "INSTANCIA = ? ORDER BY ID"),
                {Valor(QString::number(n)), Valor(IdRecibo), Valor(tc), Valor(ClaveUsuario),
                 Valor(PrintWork::InstanciaPrograma())});
        });
}

void GeneracionRecibo::RetencionesCabecera()
{
    const bool sinLineas = m_lineas.isEmpty();
    // This holds only for a receipt without ledger lines and with these four totals at zero; then
    // the header is the source of all its retentions.
    const bool sinRetenciones =
        TotalRetGanancias + TotalRetIVA + TotalRetIBrtos + TotalDescuentos == Moneda() && sinLineas;
    // With ledger lines present and a SUSS total already added up from them, the header has
    // nothing to contribute and is not read.
    if (!sinRetenciones && TotalRetSUSS != Moneda())
        return;
    const QList<Fila> cab =
        LeeFilas(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"),
                 {Valor(tc), Valor(IdRecibo)});
    if (cab.isEmpty())
        return;
    const Fila &c = cab.first();
    if (sinRetenciones) {
        TotalRetGanancias = AImporte(c.campo("RetGan_Importe"));
        TotalRetIVA = AImporte(c.campo("RetIVA_importe"));
        TotalRetIBrtos = AImporte(c.campo("RETIBR_Importe"));
        TotalDescuentos = AImporte(c.campo("ImpDescuento1"));
        TotalRetSUSS = AImporte(c.campo("retsuss_importe"));
    }
    // Reached with ledger lines as well: in that case the SUSS amount alone is taken from the
    // header and the other totals stay as the lines gave them.
    if (TotalRetSUSS == Moneda())
        TotalRetSUSS = AImporte(c.campo("retsuss_importe"));
}

void GeneracionRecibo::ValoresReporte(QStringList &Formulas)
{
    // The first entry is the caller's and is kept, or created empty; the rest is dropped, so a
    // list used for an earlier receipt does not pass its values on.
    if (Formulas.isEmpty())
        Formulas << QString();
    Formulas = Formulas.mid(0, 1);
    // What was handed over less what was applied. Payment means of 1000 and retentions of 50
    // against 900 applied leave an advance of 150.
    const Moneda anticipo = TotalImporteMP + TotalDescuentos + TotalRetGanancias + TotalRetIBrtos +
                            TotalRetIVA + TotalRetOtras + TotalRetSUSS - TotalImporteAplicado;
    // The words cover the payment means alone, without retentions or discounts, and so match
    // Prm_ImporteMP.
    const QString letras = Textos::tipoTitulo(
        ModGlobal::ImporteEnLetras(TotalImporteMP.texto(), Valor(), QStringLiteral(" Pesos ")));
    Formulas << formula("Prm_ImporteCpte = '", dosDecimales(TotalImporteCpte))
             << formula("Prm_ImporteAplicado = '", dosDecimales(TotalImporteAplicado))
             << formula("Prm_ImporteSaldo = '", dosDecimales(TotalImporteSaldo))
             << formula("Prm_ImporteEnLetras = '", letras)
             << formula("Prm_ImporteMP = '", dosDecimales(TotalImporteMP))
             << formula("Prm_RetGanancias = '", dosDecimales(TotalRetGanancias))
             << formula("Prm_RetIVA = '", dosDecimales(TotalRetIVA + TotalRetOtras))
             << formula("Prm_RetIBrtos = '", dosDecimales(TotalRetIBrtos))
             << formula("Prm_RetSUSS = '", dosDecimales(TotalRetSUSS))
             << formula("Prm_DescuentosOtorgados = '", dosDecimales(TotalDescuentos))
             << formula("Prm_Concepto = '", ToziJix2::LimpiaTextoImpresion(ConceptoRecibo));
    // Types starting with CB get the difference as TOTAL whatever its sign. The others show it as
    // an advance only when positive: 150 prints as such, while -20 prints as '0'.
    if (tc.left(2).compare(QLatin1String("CB"), Qt::CaseInsensitive) == 0)
        Formulas << formula("TOTAL =  '", dosDecimales(anticipo));
    else if (anticipo > Moneda())
        Formulas << formula("Anticipo =  '", dosDecimales(anticipo));
    else
        Formulas << QStringLiteral("Anticipo =  '0'");
}

// ---- The routine ---------------------------------------------------------------------------------------

void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal, const QString &Numero,
                                       const QString &Letra, const QString &CuentaFiltro,
                                       QStringList &Formulas, int CopiasPorPagina, int Items, bool *Fallo)
{
    PedidoRecibo p;
    p.TC = TC;
    p.Sucursal = Sucursal;
    p.Numero = Numero;
    p.Letra = Letra;
    p.CuentaFiltro = CuentaFiltro;
    p.CopiasPorPagina = CopiasPorPagina;
    p.Items = Items;
    // A fresh object serves each call, so no totals or cached types carry over from another
    // receipt.
    GeneracionRecibo run(gDB_Dll());
    const bool completa = run.Correr(p, Formulas);
    // The flag is optional. Correr has already told the operator about failures, so a caller that
    // reads it need not show them again.
    if (Fallo)
        *Fallo = !completa;
}

void ConsultaDeRubroTipoProveedorArticulos(QString &, QString &)
{
}

} // namespace IMP_Recibos

namespace MV_VADOZA {

void ConsultaDeRubroTipoProveedorArticulos(QString &, QString &, QString &)
{
}

} // namespace MV_VADOZA
