/*
 * Records the close of a cash box day and leaves its report rows in the print work table, then
 * prints them. GeneraCierreCaja drives it: inside one transaction it locks the day, gets its
 * number, checks for an earlier Z, updates the day and has escribeFilas write the rows. The count
 * of sales rows that comes back decides whether imprimir runs after the commit. The station key
 * links the two halves: rows are written under it and the report selects by it. The remaining
 * functions build command lines for the suite's programs and hold the names of two of them.
 */
#include "payments/genera_cierre_caja.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "document/servicios/impresora_comprobante.h"
#include "output/printwork/aux_mv_cpte.h"
#include "output/reports/componente_reporte.h"
#include "payments/cierre_apertura_caja.h"
#include "platform/errorvb.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "platform/valor.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/scripts.h"

namespace CierreCaja {

namespace {

// Returns a reference to the session's shared connection, not a new one, so the transaction that
// GeneraCierreCaja opens on it also covers the statements of the helpers that receive it as cn.
ADODB::Connection &conexion()
{
    return gDB_Dll().gCnn();
}

QString texto(const Valor &v)
{
    return v.textoNoNulo();
}

// The rows of a query, each as its values in column order.
QList<QList<Valor>> filas(ADODB::Connection &cn, const QString &sql, const QList<Valor> &valores)
{
    QList<QList<Valor>> r;
    // The whole result is read into memory before returning, so callers can insert rows on the
    // same connection while they loop. A query without rows, or without a recordset, gives an
    // empty list.
    for (auto rs = cn.Execute(sql, valores); rs && !rs->Eof(); rs->MoveNext()) {
        QList<Valor> fila;
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila << rs->Fields(i).Value();
        r << fila;
    }
    return r;
}

// The columns shared by the rows of the report. IDCOMPROBANTE and TC are "CZ" for the X report
// too, because imprimir selects by that TC for both; tipo alone tells the sections apart.
PrintWork::Columnas base(const QString &clave, const char *tipo)
{
    return {{QStringLiteral("TIPO"), Valor(QString::fromLatin1(tipo))},
            {QStringLiteral("USUARIO"), Valor(clave)},
            {QStringLiteral("IDCOMPROBANTE"), Valor(QStringLiteral("CZ"))},
            {QStringLiteral("IDCOMPLEMENTO"), Valor(0)},
            {QStringLiteral("TC"), Valor(QStringLiteral("CZ"))}};
}

// The four sales accumulators of the date and cash box, one row each.
// A rate the entry leaves without VAT (a null column, as the save writes the rates it does not use)
// counts as none: it does not blank the VAT of the whole row.
const QString VentasDelDia = QStringLiteral(
    "SELECT NOMBRE as N,Importe_Venta_Total as I,Total_IVA as T,Cantidad_Cptes as C FROM ("
    "SELECT '01 ACUMULADO VADOZA' AS NOMBRE, SUM(LIVA_TOTAL) AS Importe_Venta_Total, "
    "SUM(COALESCE(LIVA_IMPIVA, 0) + COALESCE(LIVA_IMPIVA2, 0) + COALESCE(LIVA_IMPIVA3, 0) + "
    "COALESCE(LIVA_IMPIVA4, 0))"
    " AS Total_IVA, count(tc) AS Cantidad_Cptes FROM libroivaventas "
    "WHERE TC <> 'NC' AND FECHA = ? AND IDCAJAS = ? Union "
    "SELECT '02 ACUM NOTA DE CREDITO' AS NOMBRE, SUM(LIVA_TOTAL) AS Importe_Venta_Total, "
    "SUM(COALESCE(LIVA_IMPIVA, 0) + COALESCE(LIVA_IMPIVA2, 0) + COALESCE(LIVA_IMPIVA3, 0) + "
    "COALESCE(LIVA_IMPIVA4, 0))"
    " AS Total_IVA, count(tc) AS Cantidad_Cptes FROM libroivaventas "
    "WHERE TC = 'NC' AND FECHA = ? AND IDCAJAS = ? Union "
    "SELECT '03 ACUM PROFORMAS' AS NOMBRE, SUM(IMPORTE) AS Importe_Venta_Total, "
    "SUM(COALESCE(LIVA_IMPIVA, 0) + COALESCE(LIVA_IMPIVA2, 0) + COALESCE(LIVA_IMPIVA3, 0) + "
    "COALESCE(LIVA_IMPIVA4, 0))"
    " AS Total_IVA, count(tc) AS Cantidad_Cptes FROM MV_ASIENTOS "
    "WHERE TC = 'FP' AND SECUENCIA = 1 AND FECHA = ? AND IDCAJAS = ? Union "
    "SELECT '04 ACUM NC PROFORMA' AS NOMBRE, SUM(IMPORTE)*-1 AS Importe_Venta_Total, "
    "SUM(COALESCE(LIVA_IMPIVA, 0) + COALESCE(LIVA_IMPIVA2, 0) + COALESCE(LIVA_IMPIVA3, 0) + "
    "COALESCE(LIVA_IMPIVA4, 0))"
    "*-1 AS Total_IVA, count(tc) AS Cantidad_Cptes FROM MV_ASIENTOS "
    "WHERE TC = 'NCFP' AND SECUENCIA = 1 AND FECHA = ? AND IDCAJAS = ? ) AS A ORDER BY NOMBRE");

// The title a sales accumulator prints with: its name in the query keeps the order of the lines.
QString tituloVentas(const QString &nombre)
{
    // The left-hand names must stay equal to the NOMBRE literals of VentasDelDia. "02 ACUM NOTA DE
    // CREDITO", for example, prints as "NOTAS DE CREDITO".
    static const std::pair<const char *, const char *> titulos[] = {
        {"01 ACUMULADO VADOZA", "VENTAS"},
        {"02 ACUM NOTA DE CREDITO", "NOTAS DE CREDITO"},
        {"03 ACUM PROFORMAS", "PROFORMAS"},
        {"04 ACUM NC PROFORMA", "NC DE PROFORMAS"}};
    for (const auto &[n, titulo] : titulos)
        if (nombre.trimmed() == QLatin1String(n))
            return QString::fromLatin1(titulo);
    // A name without a pair prints as the query gave it, number included, so a new accumulator
    // still shows up before it has a title.
    return nombre;
}

// The rows of the report, written under the station key.
int escribeFilas(ADODB::Connection &cn, const QString &clave, bool ciego, std::int32_t numero,
                 const QString &caja, const QDate &fecha)
{
    // Rows of an earlier run under this key go first. The report filters by TC and key, not by
    // date or number, so leftovers would print mixed with the new close.
    PrintWork::BorraAuxiliarUsuario(cn, clave);
    const Valor f(fecha), c(caja);
    // Payment means.
    if (ciego) {
        // A blind user gets one fixed line with zeros in place of the payment means, so the
        // amounts by account stay off the paper. The other sections are written for both kinds of
        // user.
        PrintWork::Columnas fila = base(clave, "MP");
        fila << std::pair{QStringLiteral("COLUMNA2"), Valor(QStringLiteral("No autorizado"))}
             << std::pair{QStringLiteral("COLUMNA3"), Valor(QStringLiteral("0"))}
             << std::pair{QStringLiteral("COLUMNA5"), Valor(QStringLiteral("0"))};
        PrintWork::InsertaFila(cn, fila);
    } else {
        // The grouping includes currency and rate, so an account used at two rates on the date
        // gives two rows. The values are taken by position: 2 is the description, 3 the summed
        // balance and 4 the number of movements.
        for (const QList<Valor> &r :
             filas(cn,
                   QStringLiteral(
                       "SELECT CUENTA, IDCAJAS, DESCRIPCION, sum(SALDO) as Saldo , count(CUENTA) as "
                       "cantidad, MONEDA,COTIZACION FROM VT_CONSOLIDADO_CAJA WHERE fecha = ? AND "
                       "IDCAJAS = ? group by CUENTA,IDCAJAS, DESCRIPCION, MONEDA,COTIZACION order by Cuenta"),
                   {f, c})) {
            PrintWork::Columnas fila = base(clave, "MP");
            fila << std::pair{QStringLiteral("COLUMNA2"), Valor(texto(r[2]))}
                 << std::pair{QStringLiteral("COLUMNA3"), Valor(texto(r[3]))}
                 << std::pair{QStringLiteral("COLUMNA5"), Valor(texto(r[4]))};
            PrintWork::InsertaFila(cn, fila);
        }
    }
    // Cash count.
    for (const QList<Valor> &r :
         filas(cn,
               QStringLiteral("SELECT CuentaMoneda,denominacion, cantidad, valor FROM "
                              "V_MV_CierreCaja00 WHERE idcierre = ? order by cuentamoneda,id"),
               {Valor(numero)})) {
        // The trimmed currency account goes into SECCION and keeps the denominations of one
        // currency together; the query already delivers them ordered by that account and then by
        // id.
        PrintWork::Columnas fila = base(clave, "XN");
        fila << std::pair{QStringLiteral("SECCION"), Valor(texto(r[0]).trimmed())}
             << std::pair{QStringLiteral("COLUMNA2"), Valor(texto(r[1]))}
             << std::pair{QStringLiteral("COLUMNA6"), Valor(texto(r[2]))}
             << std::pair{QStringLiteral("COLUMNA7"), Valor(texto(r[3]))};
        PrintWork::InsertaFila(cn, fila);
    }
    // Final summary: the totals the cash box day recorded at its closing; a day not closed yet has
    // none recorded, and shows the totals the closing would record now.
    const auto dia = filas(
        cn,
        QStringLiteral("SELECT TotalEfectivoInformado, CambioInicial, TotalEfectivo, "
                       "TotalOtrosIngresos, TotalGastos, DifCaja, FechaCierre FROM V_MV_CierreCaja WHERE "
                       "idcierre = ?"),
        {Valor(numero)});
    // Without a stored row for the day number the report simply has no "XO" section.
    if (!dia.isEmpty()) {
        // The first six columns are the totals, in the order of the labels below. The seventh,
        // FechaCierre, is not printed: it decides whether the stored totals count.
        QList<Valor> totales = dia[0].mid(0, 6);
        if (dia[0][6].esNull()) {
            // caja is read-only here, so the totals routine works on a copy of the code.
            QString codigo = caja;
            const CierreAperturaCaja::Totales t = CierreAperturaCaja::ObtieneTotalesCierre(codigo, fecha);
            totales = {Valor(t.TotalEfectivoInformado), Valor(t.CambioInicial), Valor(t.TotalEfectivo),
                       Valor(t.TotalOtrosIngresos),     Valor(t.TotalGastos),   Valor(t.DifCaja)};
        }
        // Labels and totals are paired by index, so the SELECT, the list of live totals and this
        // array must keep the same order. Index 2, for instance, puts TotalEfectivo under
        // "EFECTIVO COBRADO", and index 5 puts DifCaja under "SALDO FINAL".
        const char *const etiquetas[] = {"EFECTIVO INFORMADO", "EFECTIVO INICIAL", "EFECTIVO COBRADO",
                                         "OTROS INGRESOS",     "EGRESOS",          "SALDO FINAL"};
        for (int i = 0; i < 6; ++i) {
            PrintWork::Columnas fila = base(clave, "XO");
            fila << std::pair{QStringLiteral("SECCION"), Valor(QStringLiteral("RESUMEN FINAL"))}
                 << std::pair{QStringLiteral("COLUMNA2"), Valor(QString::fromLatin1(etiquetas[i]))}
                 << std::pair{QStringLiteral("COLUMNA6"), Valor(texto(totales[i]))};
            PrintWork::InsertaFila(cn, fila);
        }
    }
    // Sales.
    int ventas = 0;
    // The query has four branches and each takes date and cash box, in that order, hence the four
    // f, c pairs. A further branch needs a further pair here.
    for (const QList<Valor> &r : filas(cn, VentasDelDia, {f, c, f, c, f, c, f, c})) {
        PrintWork::Columnas fila = base(clave, "VT");
        fila << std::pair{QStringLiteral("COLUMNA2"), Valor(tituloVentas(texto(r[0])))}
             << std::pair{QStringLiteral("COLUMNA3"), Valor(texto(r[1]))}
             << std::pair{QStringLiteral("COLUMNA4"), Valor(texto(r[2]))}
             << std::pair{QStringLiteral("COLUMNA5"), Valor(texto(r[3]))};
        PrintWork::InsertaFila(cn, fila);
        ++ventas;
    }
    // This counts rows written, not documents sold: an accumulator without sales is still a row,
    // with a count of 0.
    return ventas;
}

// Prints from the committed rows and changes no data. Errors other than that of the cash box
// lookup go up to the caller, which reports them without touching the close.
void imprimir(bool cierreZ, const QString &clave, const QString &caja, const QDate &fecha,
              std::int32_t numero, bool pantalla)
{
    Reportes::ComponenteReporte &r = Reportes::gComponenteReporte();
    // The report component is shared, so the destination is set on each run; otherwise the one
    // left by an earlier report would apply.
    r.Destino =
        pantalla ? Reportes::ComponenteReporte::CodigoVentana : Reportes::ComponenteReporte::CodigoImpresora;
    QString descripcion;
    // The description only decorates the heading. If the lookup raises an error it stays empty and
    // the report still prints with the cash box code.
    try {
        descripcion =
            gDB_Dll()
                .gCnn()
                .Execute(QStringLiteral("SELECT Descripcion FROM V_TA_Cajas WHERE LTRIM(RTRIM(IdCajas)) = ?"),
                         {Valor(caja.trimmed())})
                ->Fields(0)
                .Value()
                .textoNoNulo();
    } catch (const ErrorVB &) {
        descripcion.clear();
    }
    const QString texto = fecha.toString(Regional::FormatoFechaCorta);
    // The first entry is an empty place and the assignments start at index 1. For day number 152
    // the last one reads ENCABEZADO = 'CIERRE NRO: 152'.
    r.Formulas = {QString(), QStringLiteral("FECHA = '") + texto + u'\'',
                  QStringLiteral("CAJA = '") + caja + u' ' + descripcion.trimmed() + u'\'',
                  QStringLiteral("NOMBREEMPRESA= '") + ModGlobal::Cfg(QStringLiteral("NOMBRE")).trimmed() +
                      u'\'',
                  QStringLiteral("ENCABEZADO = 'CIERRE NRO: ") + QString::number(numero) + u'\''};
    // The key goes inside a quoted literal of the selection formula, so its apostrophes are
    // doubled: a key such as A'B becomes A''B. Undoubled, the literal would end early and the
    // formula would break.
    QString llave = clave;
    llave.replace(u'\'', QStringLiteral("''"));
    r.Ejecutar(ArchivoInforme(cierreZ), {},
               QStringLiteral("{AUX_MV_CPTE.TC} = 'CZ' AND {AUX_MV_CPTE.USUARIO}='") + llave + u'\'', {}, {});
    r.Finalizar(10);
}

// The opening shared by the three command lines. For server S, database B and user U it gives " ;
// @server=S; @dbname=B; @usuario=U", with no separator at the end: what follows brings its own.
QString lineaBase(const Conexion &c)
{
    return QStringLiteral(" ; @server=") + c.servidor + QStringLiteral("; @dbname=") + c.base +
           QStringLiteral("; @usuario=") + c.usuario;
}

// The closing part shared by the three lines. The separator is a parameter because the sales line
// uses " ; " and the other two "; ". User and cash box are those of the session at the moment of
// the call.
QString cola(const QString &separador)
{
    return separador + QStringLiteral("duda@ ; @UsuarioLogeado = ") + ModGlobal::gUsuarioLogeado +
           QStringLiteral("; @Caja=") + ModGlobal::gCaja + u';';
}

} // namespace

QString ArchivoInforme(bool cierreZ)
{
    return cierreZ ? QStringLiteral("CZ80MM.rpt") : QStringLiteral("CX80MM.rpt");
}

bool UsuarioCierreCiego(const QString &usuario)
{
    auto rs = conexion().Execute(QStringLiteral("SELECT cierreciego FROM TA_USUARIOS WHERE NOMBRE = ?"),
                                 {Valor(usuario)});
    if (!rs || rs->Eof())
        return false;
    return ModGlobal::TextoABooleano(rs->Fields(0).Value().textoNoNulo());
}

// The result keeps two outcomes apart: hecho is set once the commit has passed, impreso once
// printing has. A failed print therefore leaves hecho true and mensaje empty, although the
// operator is told.
Resultado GeneraCierreCaja(bool cierreZ, QString &IdCaja, const QDate &Fecha, bool pantalla)
{
    Resultado r;
    // What the caller passed in IdCaja is overwritten at once and plays no part in the close.
    IdCaja = ToziJix2::CodigoFormateado(ModGlobal::gCaja);
    const QString clave = ModGlobal::ClaveEstacionImpresion().trimmed();
    int ventas = 0;
    ADODB::Connection &cn = conexion();
    try {
        const bool ciego = UsuarioCierreCiego(ModGlobal::gUsuarioLogeado);
        // The transaction object lives inside the try block, so when an error is thrown it is
        // already destroyed before the handler opens its message box.
        ADODB::Transaccion tx(cn);
        // The lock comes before anything is read about the day. Two stations closing the same cash
        // box then go one after the other, and the answer of the Z check still holds when the Z is
        // written.
        CierreAperturaCaja::BloqueaDia(cn, IdCaja, Fecha);
        std::int32_t numero = 0;
        // Fills numero, the day number that the queries below and the report heading use.
        CierreAperturaCaja::VerificaApertura(IdCaja, Fecha, numero);
        const bool conZ = !filas(cn,
                                 QStringLiteral("SELECT IdCierre FROM V_MV_CIERRECAJA WHERE IdCierre = ? AND "
                                                "FechaCierreZ IS NOT NULL"),
                                 {Valor(numero)})
                               .isEmpty();
        if (cierreZ && conZ) {
            r.mensaje = QStringLiteral("El cierre Z de la caja ") + IdCaja.trimmed() +
                        QStringLiteral(" del ") + Fecha.toString(Regional::FormatoFechaCorta) +
                        QStringLiteral(" ya fue realizado");
            // The transaction ends before the message box, which waits for the operator; otherwise
            // the day would stay locked until somebody answered.
            tx.rollback();
            Dialogos::MsgBox(r.mensaje, vbExclamation, QStringLiteral("CIERRE Z"));
            return r;
        }
        // A blind user's closing is stored here for X and Z alike, unless the day already has its
        // Z. An X by such a user stores the closing and leaves FechaCierreZ null; a later Z stores
        // it again and sets the date; another Z is then refused.
        if (ciego && !conZ) {
            // GrabaCierre gets a copy, so whatever it does to its argument, the rest of the close
            // keeps the number found under the lock.
            std::int32_t n = numero;
            CierreAperturaCaja::GrabaCierre(IdCaja, Fecha, n);
            cn.Execute(
                QStringLiteral("UPDATE V_MV_COMANDACAB SET CERRADA=1,USUARIO=?,FECHAHORA=? WHERE FECHA=?"),
                {Valor(ModGlobal::gUsuarioLogeado), Valor(ModGlobal::FechaServidor()), Valor(Fecha)});
        }
        // This date is what the Z check above looks for, so setting it is what makes the next Z be
        // refused. An X leaves it alone.
        if (cierreZ)
            cn.Execute(QStringLiteral("UPDATE V_MV_CIERRECAJA SET FechaCierreZ = ? WHERE IdCierre = ?"),
                       {Valor(ModGlobal::FechaServidor()), Valor(numero)});
        // The rows are written after the updates and in the same transaction, so the final summary
        // reads the day as this close leaves it, and a failure here undoes the Z as well.
        ventas = escribeFilas(cn, clave, ciego, numero, IdCaja, Fecha);
        tx.commit();
        r.hecho = true;
        r.numero = numero;
    } catch (const ErrorVB &e) {
        r.mensaje = QStringLiteral("No se pudo realizar el cierre de caja: ") + e.Description;
        Dialogos::MsgBox(r.mensaje, vbCritical, QStringLiteral("CIERRE Z"));
        return r;
    }
    // Without sales rows nothing is printed and no message appears: the caller sees hecho true and
    // impreso false.
    if (ventas == 0)
        return r;
    // Printing has its own handler because the close is already committed: a printer error must
    // not be reported as a close that did not happen.
    try {
        imprimir(cierreZ, clave, IdCaja, Fecha, r.numero, pantalla);
        r.impreso = true;
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(QStringLiteral("No se pudo imprimir el cierre de caja: ") + e.Description,
                         vbCritical, QStringLiteral("CIERRE Z"));
    }
    return r;
}

QString LineaProcesosDiferidos(const Conexion &c, const QString &fecha)
{
    return lineaBase(c) + QStringLiteral("; @ParametroAdicional=CONVERTIRFP_AUTO") +
           QStringLiteral("; @FechaOperativa=") + fecha + cola(QStringLiteral("; "));
}

// The terminal code follows the 4 with nothing in between, so code 07 gives
// @ParametroAdicional=407. The date is inserted as the caller wrote it.
QString LineaEnvioVentas(const Conexion &c, const QString &codigoTpv, const QString &fecha)
{
    return lineaBase(c) + QStringLiteral("; @ParametroAdicional=4") + codigoTpv +
           QStringLiteral("; @FechaOperativa=") + fecha + cola(QStringLiteral(" ; "));
}

// Here the code comes after " @", so 07 gives "ENVIODEMAESTRO @07". This line carries no operating
// date.
QString LineaEnvioMaestros(const Conexion &c, const QString &codigoTpv)
{
    return lineaBase(c) + QStringLiteral("; @ParametroAdicional=ENVIODEMAESTRO @") + codigoTpv +
           cola(QStringLiteral("; "));
}

} // namespace CierreCaja

namespace ProgramasSuite {

namespace {
KD_GLOBAL(QString, g_procesosDiferidos);
KD_GLOBAL(QString, g_envioMaestros);
} // namespace

// The name is stored as given, without trimming it or checking that such a program exists.
void fijarProgramaProcesosDiferidos(const QString &nombre)
{
    g_procesosDiferidos = nombre;
}

QString programaProcesosDiferidos()
{
    return g_procesosDiferidos;
}

void fijarProgramaEnvioMaestros(const QString &nombre)
{
    g_envioMaestros = nombre;
}

QString programaEnvioMaestros()
{
    return g_envioMaestros;
}

} // namespace ProgramasSuite
