/*
 * Turns a typed description into a new row of a code table, choosing its code and adding the
 * dependent account rows when the table holds motives. AltaDirecta drives the work: under one
 * transaction and one lock it looks for the same description, reads the greatest code, derives the
 * next one and runs the insert. The functions before it mostly build statements and leave running
 * them to AltaDirecta. The lock must come before the duplicate check and the commit after the last
 * insert; the outcome is kept in a local value and reported once the transaction has gone.
 */
#include "controls/busqueda_alta.h"

#include "controls/busqueda_datos.h"
#include "db/db_dll.h"
#include "db/sentencia_texto.h"
#include "platform/reloj.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "util/errores.h"

#include <cmath>
#include <limits>

namespace BusquedaAlta {

namespace {

const QString CRLF = QStringLiteral("\r\n");

} // namespace

QString CodigoSiguiente(const Valor &maximo, int largo)
{
    // A table with no matching code starts at 1. Otherwise "  12" gives 13, which with a width of
    // 4 is returned as "  13".
    double siguiente = 1;
    if (!maximo.esNull() && !maximo.esEmpty())
        siguiente = Valor::Val(maximo.textoNoNulo()) + 1;
    // The range is tested while the number is still a double, because converting an out-of-range
    // double to a 32-bit integer is undefined. After 2147483647 comes error 6.
    const double redondeado = std::nearbyint(siguiente);
    if (redondeado > std::numeric_limits<std::int32_t>::max() ||
        redondeado < std::numeric_limits<std::int32_t>::min())
        throw ErrorVB(6, QStringLiteral("Desbordamiento"), QStringLiteral("BusquedaCodigo"));
    return QString::number(std::int32_t(redondeado)).rightJustified(largo, u' ');
}

QString SentenciaMaximo(const QString &tabla, const QString &campoCodigo)
{
    // MAX compares text codes as text, and the blank padding makes that agree with numeric order
    // at equal width: "  99" sorts before " 100". The names are pasted in because identifiers
    // cannot be bound.
    return QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %1 LIKE ' %' OR %1 LIKE '9%'")
        .arg(campoCodigo, tabla);
}

ADODB::Sentencia SentenciaAlta(const QString &tabla, const QString &campoCodigo,
                               const QString &campoDescripcion, const QString &codigo,
                               const QString &descripcion, const QString &cuenta, const QDate &hoy)
{
    // The columns and marks stay parallel, while the values follow only the "?" marks, in order.
    // V_TA_Cpra_Vta ends with six columns, six marks and three values, as 1, 'VC' and 100 are
    // literals.
    QStringList columnas = {campoCodigo, campoDescripcion};
    QStringList marcas = {QStringLiteral("?"), QStringLiteral("?")};
    QList<Valor> valores = {Valor(codigo), Valor(descripcion)};
    if (Textos::igualRecortado(tabla, "V_TA_Cpra_Vta")) {
        columnas << QStringLiteral("CantidadDias") << QStringLiteral("HabilitadoPara")
                 << QStringLiteral("DtoMaximo") << QStringLiteral("FechaHora_Grabacion");
        marcas << QStringLiteral("1") << QStringLiteral("'VC'") << QStringLiteral("100")
               << QStringLiteral("?");
        valores << Valor(hoy);
    } else if (Textos::igualRecortado(tabla, "V_MA_MANTENIMIENTOS")) {
        columnas << QStringLiteral("CUENTA");
        marcas << QStringLiteral("?");
        valores << Valor(cuenta.trimmed());
    }
    return {
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabla, columnas.join(u','), marcas.join(u',')),
        valores};
}

QString TablaInsumos(const QString &tabla)
{
    if (Textos::igualRecortado(tabla, "V_TA_MotivoVta"))
        return QStringLiteral("V_TA_Input_Vadoza");
    if (Textos::igualRecortado(tabla, "V_TA_MotivoCpra"))
        return QStringLiteral("V_TA_Input_Compras");
    return {};
}

ADODB::Guion SentenciasInsumos(const QString &tablaInsumos, const QString &codigo,
                               ADODB::Recordset &plantilla)
{
    // Every account column of the template row is copied; the motive and the IVA condition are
    // the new row's own.
    const QString motivo = Textos::igualRecortado(tablaInsumos, "V_TA_Input_Vadoza")
                               ? QStringLiteral("IdMotivoVta")
                               : QStringLiteral("IdMotivoCpra");
    QStringList cuentas;
    QList<Valor> copiados;
    for (int i = 0; i < plantilla.FieldCount(); ++i) {
        const QString nombre = plantilla.Fields(i).Name();
        // These two are skipped because they are put back at the front of the column list, where
        // each insert supplies its own values. Case is ignored, so the spelling in the table does
        // not matter.
        if (nombre.compare(motivo, Qt::CaseInsensitive) == 0 ||
            nombre.compare(QLatin1String("CondIva"), Qt::CaseInsensitive) == 0)
            continue;
        cuentas << nombre;
        copiados << Valor(plantilla.Fields(i).Value().textoNoNulo());
    }
    const QString columnas = motivo + QStringLiteral(",CondIva,") + cuentas.join(u',');
    // The 2 extra marks are for the motive and CondIva: ten copied accounts make twelve marks.
    const QString texto =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tablaInsumos, columnas, QStringList(copiados.size() + 2, QStringLiteral("?")).join(u','));
    ADODB::Guion sentencias;
    for (int iva = 1; iva <= 8; ++iva)
        sentencias << ADODB::Sentencia{
            texto,
            QList<Valor>{Valor(codigo), Valor(QString::number(iva).rightJustified(4, u' '))} + copiados};
    return sentencias;
}

void BloquearAlta(ADODB::Connection &cn, const QString &tabla)
{
    // Trimmed and upper-cased so that different spellings of one table share the same lock key.
    cn.bloquearClave(QStringLiteral("BusquedaAlta:") + tabla.trimmed().toUpper());
}

Resultado AltaDirecta(BusquedaCodigoDatos &datos, const QString &texto)
{
    Resultado r;
    const QString tabla = datos.Tabla().trimmed();
    const QString escrito = texto.trimmed();
    if (escrito.isEmpty() || tabla.isEmpty())
        return r;
    const QString &campoCodigo = datos.regla.CampoCodigo;
    const QString &campoDescripcion = datos.regla.CampoDescripcion;
    enum class Fin { Hecho, Duplicado, SinFilas, Error } fin = Fin::Error;
    ADODB::Sentencia insercion;
    QString codigo;
    // The messages are shown once the transaction is over, never while it holds its locks.
    try {
        if (!datos.ConexionAbierta)
            throw ErrorVB(3709, QStringLiteral("No hay conexión con la base de datos."),
                          QStringLiteral("BusquedaCodigo"));
        ADODB::Connection &cn = datos.db().gCnn();
        // Declared inside the try block so that it is destroyed before the switch shows a message;
        // the statement and the code live outside because the switch needs them.
        ADODB::Transaccion transaccion(cn);
        BloquearAlta(cn, tabla);
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE LTRIM(RTRIM(%1)) = ?").arg(campoDescripcion, tabla),
                cn, {Valor(escrito)});
        const bool duplicado = !rs.Eof();
        rs.Close();
        if (duplicado) {
            fin = Fin::Duplicado;
        } else {
            rs.Open(SentenciaMaximo(tabla, campoCodigo), cn);
            const Valor maximo = rs.Eof() ? Valor::Null() : rs.Fields(0).Value();
            rs.Close();
            codigo = CodigoSiguiente(maximo, datos.LargoCodigoAlta);
            insercion = SentenciaAlta(tabla, campoCodigo, campoDescripcion, codigo,
                                      ToziJix2::CortaTexto(escrito, 50), datos.Cuenta, Reloj::hoy());
            long filas = 0;
            cn.Execute(insercion.texto, insercion.valores, &filas);
            // Leaves without a commit, so the transaction ends with nothing confirmed.
            if (filas < 1) {
                fin = Fin::SinFilas;
            } else {
                const QString insumos = TablaInsumos(tabla);
                if (!insumos.isEmpty()) {
                    rs.Open(QStringLiteral("SELECT top 1 * FROM %1 order by %2 asc")
                                .arg(insumos, Textos::igualRecortado(insumos, "V_TA_Input_Vadoza")
                                                  ? QStringLiteral("idMotivoVta")
                                                  : QStringLiteral("idMotivoCpra")),
                            cn);
                    if (!rs.Eof())
                        cn.Execute(SentenciasInsumos(insumos, codigo, rs));
                }
                transaccion.commit();
                // Set only after the commit returns, so a commit that throws is reported as an
                // error.
                fin = Fin::Hecho;
            }
        }
    } catch (const ErrorVB &e) {
        ModGlobal::RegistraErrorEnLog(e, QStringLiteral("BusquedaCodigo.AltaDirecta"));
        fin = Fin::Error;
    }
    switch (fin) {
    case Fin::Hecho:
        r.ok = true;
        r.codigo = codigo;
        break;
    case Fin::Duplicado:
        Dialogos::MsgBox(MensajeDuplicado);
        break;
    // Both show the same message with the table and statement, but only an exception has also been
    // logged.
    case Fin::SinFilas:
    case Fin::Error:
        Dialogos::MsgBox(MensajeError + CRLF + tabla + CRLF + TextoSentencia(insercion));
        break;
    }
    return r;
}

} // namespace BusquedaAlta
