// Module ast: recording a used number: the counter of the document's book moves to the number that
// follows it, now or by a statement of the save script, and some types leave a control row.

#include "db/sentencia_texto.h"
#include "document/numeracion/ast.h"
#include "document/numeracion/ast_interno.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/reloj.h"
#include "platform/ui/dialogos.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QRegularExpression>

using namespace AstInterno;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// A number text of digits only, at most nine (the number after 99999999 included).
bool soloDigitos(const QString &numero)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    return digitos.match(numero).hasMatch();
}

// A statement of the script, with "?" markers and its values bound; its text form is written from it.
struct Armada {
    ADODB::Sentencia sentencia;
    Armada &operator<<(const QString &t)
    {
        sentencia.texto += t;
        return *this;
    }
    Armada &valor(const Valor &v)
    {
        sentencia.texto += u'?';
        sentencia.valores << v;
        return *this;
    }
    QString texto() const { return TextoSentencia(sentencia); }
};

// Where the script mode leaves its statements: as text, or with their values bound.
struct Salida {
    QString *texto = nullptr;
    ADODB::Guion *guion = nullptr;
    void reemplazar(const Armada &a) const
    {
        if (texto)
            *texto = a.texto();
        if (guion)
            *guion = {a.sentencia};
    }
    void agregar(const Armada &a) const
    {
        if (texto)
            *texto += a.texto();
        if (guion)
            *guion << a.sentencia;
    }
    void vaciar() const
    {
        if (texto)
            texto->clear();
        if (guion)
            guion->clear();
    }
};

} // namespace

namespace ast {

namespace {

Registro registrarNumero(const QString &TC, const QString &Sistema, const QString &Sucursal,
                         const QString &Numero, QString &Letra, bool GeneraScript, const Salida &salida,
                         bool RegistraControl, bool SinContador, QString *Aviso, DB_Dll &db)
{
    // Nothing that is not a letter of the books or a number of digits reaches a statement.
    const QString numero = Numero.trimmed();
    if ((!Letra.trimmed().isEmpty() && !letraValida(Letra)) || !soloDigitos(numero))
        return Registro::Fallido;

    ModGlobal::TrampaErrores t(QStringLiteral("ActualizaUltimoNumero"),
                               [&db, Aviso](const ErrorVB &e, const std::optional<QString> &rutina) {
                                   if (SinDialogos::activo()) {
                                       SinDialogos::notarError(e);
                                       return int(vbAbort);
                                   }
                                   // Inside a transaction the caller rolls back and tells the operator.
                                   if (Aviso && db.gCnn().nivelTransaccion() > 0) {
                                       *Aviso = e.Description;
                                       return int(vbAbort);
                                   }
                                   return int(db.TratamientoErrores(e, std::nullopt, rutina));
                               });
    t.transaccionAbierta(db.gCnn());

    QString tipo = TC;
    t.paso([&] {
        // Inside the transaction that allocated the number, the books it locked.
        const std::optional<QString> recordado = tipoRecordado(TC, db);
        tipo = recordado ? *recordado : ObtieneTipoNumeracion(TC, db);
    });
    // The validation picks the current book for the number (its own result does not matter here).
    // The script needs nothing of the book row that the choice did not read already.
    // Inside the transaction that allocated the number, the rows it read under its lock, when nothing
    // was written since.
    ADODB::Recordset propios;
    std::shared_ptr<ADODB::Recordset> bloqueados;
    t.paso([&] {
        bloqueados.reset();
        eligeLibro(tipo, Sucursal, numero, Letra, db, GeneraScript ? &propios : nullptr,
                   GeneraScript ? &bloqueados : nullptr);
    });
    if (t.abandonada()) {
        db.CierraRecordset(propios);
        return Registro::Fallido;
    }
    ADODB::Recordset &libros = bloqueados ? *bloqueados : propios;
    if (Letra.trimmed().isEmpty())
        Letra = QStringLiteral("X");
    const QString L = Letra.trimmed();
    const QString codigo = ToziJix2::CodigoTipoComprobante(tipo);
    const QString libro = QString::number(gTalonarioActual);
    const double valor = Valor::Val(numero);

    ADODB::Recordset rs;
    Registro resultado = Registro::Hecho;
    enum class Donde { Ninguna, Tipos, Comprobantes } donde = Donde::Ninguna;
    // The book row's point of sale and counter for the letter, and its system.
    Valor sucursalLibro, contador, sistema;
    const bool leidos = libros.State() != ADODB::adStateClosed;
    t.paso([&] {
        if (leidos && filaDelLibro(libros, gTalonarioActual)) {
            donde = Donde::Tipos;
            sucursalLibro = libros.Fields(L + QStringLiteral("_SUC_DEFAULT")).Value();
            contador = libros.Fields(L + QStringLiteral("_ULTIMO_NRO")).Value();
            sistema = libros.Fields(QStringLiteral("Sistema")).Value();
        }
    });
    db.CierraRecordset(propios);
    t.paso([&] {
        if (donde != Donde::Ninguna)
            return;
        // The script only needs the letter's point of sale and counter and the book's system; moving
        // the counter now writes the row back, which reads it whole.
        const QString columnas =
            GeneraScript ? L + QStringLiteral("_SUC_DEFAULT, ") + L + QStringLiteral("_ULTIMO_NRO, Sistema")
                         : QStringLiteral("*");
        // The book's row, writable when the counter moves now.
        const auto abrir = [&](const QString &sql, const QList<Valor> &valores, int bloqueo) {
            db.CierraRecordset(rs);
            rs.Open(db.SS_TSinonimos(sql), db.gCnn(), valores, ADODB::adOpenDynamic, bloqueo);
        };
        QString sql = QStringLiteral("SELECT ") + columnas +
                      QStringLiteral(" FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = ? AND TALONARIO =") +
                      libro;
        // Every book of the type read by the choice: none is this one.
        if (!leidos) {
            abrir(sql, {Valor(codigo)}, GeneraScript ? ADODB::adLockReadOnly : ADODB::adLockOptimistic);
            if (rs.State() != ADODB::adStateClosed && !rs.Eof()) {
                donde = Donde::Tipos;
                return;
            }
        }
        sql = QStringLiteral("SELECT ") + columnas +
              QStringLiteral(" FROM TA_Comprobantes WHERE CODIGO = ? AND SISTEMA = ? AND TALONARIO = ") +
              libro;
        abrir(sql, {Valor(codigo), Valor(Sistema.trimmed())}, ADODB::adLockOptimistic);
        if (rs.State() != ADODB::adStateClosed && !rs.Eof())
            donde = Donde::Comprobantes;
    });
    if (t.abandonada()) {
        db.CierraRecordset(rs);
        return Registro::Fallido;
    }

    if (donde == Donde::Ninguna) {
        // Neither table has the book: a type with no book at all is an error of the configuration.
        t.paso([&] {
            QString sql = QStringLiteral("SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = ?");
            db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
            if (rs.State() == ADODB::adStateClosed || rs.Eof()) {
                const QString texto = QStringLiteral(
                    "Error en grabacion del Comprobante, no se ha encontrado el comprobante configurado");
                if (Aviso)
                    *Aviso = texto;
                else
                    Dialogos::MsgBox(texto, vbOKOnly + vbCritical, QStringLiteral("ATENCION"));
                resultado = Registro::Fallido;
                return;
            }
            resultado = Registro::NadaQueRegistrar;
            const Valor externo = rs.Fields(QStringLiteral("Externo")).Value();
            if (!externo.esNull() && ModGlobal::TextoABooleano(externo.textoNoNulo(), true))
                salida.vaciar();
        });
        t.paso([&] { db.CierraRecordset(rs); });
        return t.abandonada() ? Registro::Fallido : resultado;
    }

    // The book's point of sale for the letter must be the document's.
    bool otraSucursal = false;
    bool mover = false;
    t.paso([&] {
        if (rs.State() != ADODB::adStateClosed) {
            rs.MoveFirst();
            sucursalLibro = rs.Fields(L + QStringLiteral("_SUC_DEFAULT")).Value();
            contador = rs.Fields(L + QStringLiteral("_ULTIMO_NRO")).Value();
            if (GeneraScript)
                sistema = rs.Fields(QStringLiteral("Sistema")).Value();
        }
        otraSucursal = numeroDe(sucursalLibro) != Valor::Val(Sucursal);
        // A counter never goes down: one at or above the number stays.
        mover = contador.esNull() || valor > numeroDe(contador);
    });
    if (!t.abandonada() && otraSucursal) {
        db.CierraRecordset(rs);
        return Registro::NadaQueRegistrar;
    }

    if (GeneraScript) {
        t.paso([&] {
            if (!mover || SinContador)
                return;
            // The number, the code and the book go bound in the script's statement, so its text is
            // the same for every number (the engine keeps it compiled).
            Armada a;
            if (donde == Donde::Tipos) {
                a << QStringLiteral(" UPDATE V_TA_CPTE SET ") + L + QStringLiteral("_ULTIMO_NRO = ");
                a.valor(Valor(std::int64_t(valor))) << QStringLiteral(" WHERE CODIGO = ");
                a.valor(Valor(codigo)) << QStringLiteral(" AND TALONARIO=");
                a.valor(Valor(int(gTalonarioActual)));
            } else {
                a << QStringLiteral(" UPDATE TA_COMPROBANTES SET ") + L + QStringLiteral("_ULTIMO_NRO = ");
                a.valor(Valor(std::int64_t(valor))) << QStringLiteral(" WHERE CODIGO = ");
                a.valor(Valor(codigo)) << QStringLiteral(" AND SISTEMA = ");
                a.valor(Valor(Sistema.trimmed())) << QStringLiteral(" AND TALONARIO = ");
                a.valor(Valor(int(gTalonarioActual)));
            }
            salida.reemplazar(a);
        });
        // The control row holds the document's own number.
        t.paso([&] {
            const bool contable = sistema.textoNoNulo().compare(u"Contable", Qt::CaseInsensitive) == 0;
            if (!(contable || RegistraControl || esUno(tipo, {"OC"})))
                return;
            const QString sucursal = conCeros(Valor::Val(Sucursal), 4);
            const QString documento = conCeros(valor - 1, 8);
            Armada a;
            a << CRLF + QStringLiteral(" INSERT INTO V_MV_CTROL_CPTE (TC,SUCURSAL,NUMERO,LETRA) VALUES (");
            a.valor(Valor(codigo)) << QStringLiteral(",");
            a.valor(Valor(sucursal)) << QStringLiteral(",");
            a.valor(Valor(documento)) << QStringLiteral(",");
            a.valor(Valor(L)) << QStringLiteral(")") + CRLF;
            salida.agregar(a);
        });
    } else {
        // Now, on the object's connection: inside the caller's transaction when one is open.
        t.paso([&] {
            if (mover) {
                rs.Fields(L + QStringLiteral("_ULTIMO_NRO")).setValue(Valor(std::int64_t(valor)));
                rs.Fields(QStringLiteral("FechaHora_Modificacion")).setValue(Valor(Reloj::ahora()));
            }
            rs.Update();
        });
    }
    t.paso([&] { db.CierraRecordset(rs); });
    return t.abandonada() ? Registro::Fallido : Registro::Hecho;
}

} // namespace

Registro ActualizaUltimoNumero(const QString &TC, const QString &Sistema, const QString &Sucursal,
                               const QString &Numero, QString &Letra, bool GeneraScript, QString &ScriptSQL,
                               bool RegistraControl, bool SinContador, QString *Aviso, DB_Dll &db)
{
    return registrarNumero(TC, Sistema, Sucursal, Numero, Letra, GeneraScript, Salida{&ScriptSQL, nullptr},
                           RegistraControl, SinContador, Aviso, db);
}

Registro ActualizaUltimoNumero(const QString &TC, const QString &Sistema, const QString &Sucursal,
                               const QString &Numero, QString &Letra, ADODB::Guion &Script,
                               bool RegistraControl, bool SinContador, QString *Aviso, DB_Dll &db)
{
    return registrarNumero(TC, Sistema, Sucursal, Numero, Letra, true, Salida{nullptr, &Script},
                           RegistraControl, SinContador, Aviso, db);
}

} // namespace ast
