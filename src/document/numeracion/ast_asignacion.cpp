// Module ast: the number a save takes, inside its transaction and under the lock of the books of the
// document's type, so that two workstations never take the same number.

#include "document/numeracion/ast.h"
#include "document/numeracion/ast_interno.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/estado_global.h"
#include "platform/ui/dialogos.h"
#include "util/soporte.h"

#include <iterator>
#include <QHash>
#include <QRegularExpression>

using namespace AstInterno;

namespace {

QString mensajeLetra()
{
    return QStringLiteral(" La letra Informada no es Valida, la misma debe ser A,B,C,E,R,X,M");
}

QString textoAgotados(const QString &TC)
{
    return QStringLiteral("Todos los talonarios del comprobante ") + TC +
           QStringLiteral(
               " se encuentran utilizados, debe dar de alta un nuevo talonario para el comprobante ") +
           TC;
}

QString textoError(const ErrorVB &e)
{
    return QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(e.Number) +
           QStringLiteral(") ") + e.Description;
}

// The last mapping an allocation used: its transaction, its database object, TC and the type.
struct TipoDeTransaccion {
    quint64 transaccion = 0;
    const DB_Dll *db = nullptr;
    QString TC;
    QString tipo;
};
KD_GLOBAL(TipoDeTransaccion, g_tipoRecordado);

// The books the last allocation read under its lock, with the transaction and the count of writes
// of its connection at that moment.
struct LibrosDeTransaccion {
    quint64 transaccion = 0;
    quint64 escrituras = 0;
    const DB_Dll *db = nullptr;
    QString codigo;
    std::shared_ptr<ADODB::Recordset> libros;
};
KD_GLOBAL(LibrosDeTransaccion, g_librosBloqueados);

} // namespace

namespace AstInterno {

void recordarTipoNumeracion(const QString &TC, const QString &tipo, DB_Dll &db)
{
    g_tipoRecordado = {db.gCnn().transaccionActual(), &db, TC.trimmed(), tipo};
}

void recordarLibrosBloqueados(const QString &codigo, std::shared_ptr<ADODB::Recordset> libros, DB_Dll &db)
{
    ADODB::Connection &cn = db.gCnn();
    g_librosBloqueados = {cn.transaccionActual(), cn.escrituras(), &db, codigo, std::move(libros)};
}

std::shared_ptr<ADODB::Recordset> librosBloqueados(const QString &codigo, DB_Dll &db)
{
    LibrosDeTransaccion &l = g_librosBloqueados;
    if (!l.libros || l.db != &db || !db.tieneConexion())
        return nullptr;
    ADODB::Connection &cn = db.gCnn();
    const quint64 tx = cn.transaccionActual();
    if (tx == 0 || l.transaccion != tx || l.escrituras != cn.escrituras() || l.codigo != codigo) {
        l = {};
        return nullptr;
    }
    return l.libros;
}

QString columnasBloqueo()
{
    static const QString propias = [] {
        QString c = QStringLiteral(", EXTERNO, SISTEMA");
        for (const char *l : {"A", "B", "C", "E", "R", "X", "M"})
            c += QStringLiteral(", %1_NRO_DESDE").arg(QLatin1String(l));
        return c;
    }();
    return columnasEleccion() + propias + QStringLiteral(", ") + externoDelTipo() +
           QStringLiteral(" AS KD_EXTERNO");
}

std::optional<QString> tipoRecordado(const QString &TC, DB_Dll &db)
{
    const quint64 tx = db.gCnn().transaccionActual();
    if (tx == 0 || g_tipoRecordado.transaccion != tx || g_tipoRecordado.db != &db ||
        g_tipoRecordado.TC != TC.trimmed())
        return std::nullopt;
    return g_tipoRecordado.tipo;
}

} // namespace AstInterno

namespace ast {

void NumeroAsignado::avisar(const QString &TC) const
{
    if (ok) {
        if (avisoAgotados)
            AvisoTalonariosUtilizados(TC);
        return;
    }
    if (agotado)
        AvisoTalonariosUtilizados(TC);
    else if (!Mensaje.isEmpty())
        Dialogos::MsgBox(Mensaje, vbOKOnly + vbExclamation, QStringLiteral("Aviso al operador"));
}

NumeroAsignado AsignaNumeroComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                                       const QString &Letra, const QString &UNegocio, const QString &Fecha,
                                       DB_Dll &db)
{
    ADODB::Connection &cn = db.gCnn();
    if (cn.nivelTransaccion() <= 0)
        throw ErrorVB(5, QStringLiteral("La numeración de un comprobante necesita una transacción abierta."),
                      QStringLiteral("AsignaNumeroComprobante"));

    NumeroAsignado r;
    // What the operator typed reaches no statement unless it has the form of a letter and a number.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,8}$"));
    const QString tecleado = Numero.trimmed();
    if (!Letra.trimmed().isEmpty() && !letraValida(Letra)) {
        r.Mensaje = mensajeLetra();
        return r;
    }
    if (!tecleado.isEmpty() && !digitos.match(tecleado).hasMatch()) {
        r.Mensaje = QStringLiteral("El número de comprobante (") + tecleado +
                    QStringLiteral(") debe tener solo dígitos, hasta 8.");
        return r;
    }

    SinDialogos silencio;
    try {
        // The books of the type whose sequence TC uses stay locked until the transaction ends: a
        // second station waits here. (On SQLite the transaction holds the write lock from its start.)
        const QString tipo = ObtieneTipoNumeracion(TC, db);
        recordarTipoNumeracion(TC, tipo, db);
        const QString codigo = ToziJix2::CodigoTipoComprobante(tipo);
        // The bound of each letter of each book, as the lock read them. The lock reads what the book
        // choice reads of every book, in book order, so that the choice need not read it again.
        // It reads as well what the recording of the number reads of them (see librosBloqueados).
        QHash<int, QHash<QString, Valor>> hastas;
        const auto libros = std::make_shared<ADODB::Recordset>();
        ADODB::Recordset &bloqueo = *libros;
        bloqueo.Open(db.SS_TSinonimos(
                         QStringLiteral("SELECT ") + columnasBloqueo() +
                         QStringLiteral(
                             " FROM V_TA_CPTE WITH (UPDLOCK, ROWLOCK) WHERE CODIGO = ? ORDER BY TALONARIO")),
                     cn, {Valor(codigo.trimmed()), Valor(codigo)}, ADODB::adOpenForwardOnly,
                     ADODB::adLockReadOnly);
        recordarLibrosBloqueados(ToziJix2::CodigoTipoComprobante(tipo), libros, db);
        // The columns found once by their names, read by their places in each row.
        static const char *const letras[] = {"A", "B", "C", "E", "R", "X", "M"};
        int columnaHasta[std::size(letras)];
        for (size_t i = 0; i < std::size(letras); ++i)
            columnaHasta[i] = bloqueo.indiceCampo(QLatin1String(letras[i]) + QStringLiteral("_NRO_HASTA"));
        const int columnaLibro = bloqueo.indiceCampo(QStringLiteral("TALONARIO"));
        for (; !bloqueo.Eof(); bloqueo.MoveNext()) {
            QHash<QString, Valor> &libro = hastas[bloqueo.Fields(columnaLibro).Value().CInt()];
            for (size_t i = 0; i < std::size(letras); ++i)
                libro.insert(QLatin1String(letras[i]), bloqueo.Fields(columnaHasta[i]).Value());
        }

        QString suc = Sucursal, nro, letra = Letra;
        ADODB::Sentencia borra;
        bool modifica = false;
        numeroSiguiente(TC, &tipo, suc, nro, letra, modifica, true, Fecha, UNegocio, false, &borra, db,
                        &bloqueo);
        if (silencio.error()) {
            r.Mensaje = textoError(*silencio.error());
            return r;
        }
        r.ModificaNumeracion = modifica;

        if (modifica && !tecleado.isEmpty()) {
            // The book lets the operator change the number: the typed one stays, if the books take it.
            if (!Sucursal.trimmed().isEmpty())
                suc = conCeros(Valor::Val(Sucursal), 4);
            if (!Letra.trimmed().isEmpty())
                letra = Letra.trimmed();
            nro = conCeros(Valor::Val(tecleado), 8);
            if (!borra.texto.isEmpty())
                borra = borradoControl(TC, suc, nro, letra);
            QString mensaje;
            if (!ValidaNumeroComprobante(tipo, suc, nro, letra, mensaje, Fecha, db)) {
                r.Mensaje = mensaje;
                return r;
            }
        } else {
            if (nro.isEmpty() || Valor::Val(nro) > UltimoNumeroSerie) {
                r.agotado = true;
                r.Mensaje = textoAgotados(TC);
                return r;
            }
            if (silencio.agotados())
                r.avisoAgotados = true;
            // The number must lie inside the book it came from.
            if (hastas.contains(gTalonarioActual) && letraValida(letra)) {
                const Valor hasta = hastas[gTalonarioActual].value(letra.trimmed().toUpper(), Valor::Null());
                if (!hasta.esNull() && Valor::Val(nro) > numeroDe(hasta)) {
                    r.Mensaje =
                        CR + QStringLiteral("El Nomero de comprobante (") +
                        QString::number(Valor::Val(nro), 'g', 15) +
                        QStringLiteral(") no respeta el parametro NRO HASTA del comprobante (") +
                        hasta.textoNoNulo() + QStringLiteral(") , Nro de Control: ") +
                        QString::number(gTalonarioActual) + CR + CR +
                        QStringLiteral(
                            "Verifique los datos desde la TABLA DE COMPROBANTES y vuelta a Intentarlo");
                    return r;
                }
            }
        }
        if (!letraValida(letra)) {
            r.Mensaje = mensajeLetra();
            return r;
        }
        if (!borra.texto.isEmpty())
            cn.Execute(db.SS_TSinonimos(borra.texto), borra.valores);

        r.ok = true;
        r.Sucursal = conCeros(Valor::Val(suc), 4);
        r.Numero = conCeros(Valor::Val(nro), 8);
        r.Letra = letra.trimmed().toUpper();
    } catch (const ErrorVB &e) {
        r = NumeroAsignado();
        r.Mensaje = textoError(e);
    }
    return r;
}

} // namespace ast
