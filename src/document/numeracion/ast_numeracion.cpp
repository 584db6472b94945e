// Module ast: the number sequence of a type, the next number of a document and the number proposed
// while a document is entered.

#include "document/numeracion/ast.h"
#include "document/numeracion/ast_interno.h"
#include "document/servicios/clscmncptes_interno.h"

#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

using namespace AstInterno;

namespace {

// The routine's recordset holds a row (a query that could not be read holds none).
bool hayFila(const ADODB::Recordset &rs)
{
    return rs.State() != ADODB::adStateClosed && !rs.Eof();
}

// The checks of a proposed number against the stored documents of its type. Each statement is a
// step of the routine's trap.
class Verificacion {
public:
    Verificacion(ModGlobal::TrampaErrores &t, DB_Dll &db, const QString &TC, QString &Sucursal,
                 QString &Numero, QString &Letra)
        : m_t(t), m_db(db), m_TC(TC), m_codigo(ToziJix2::CodigoTipoComprobante(TC)), m_sucursal(Sucursal),
          m_numero(Numero), m_letra(Letra)
    {
    }
    ~Verificacion() { m_db.CierraRecordset(m_rs); }
    Verificacion(const Verificacion &) = delete;
    Verificacion &operator=(const Verificacion &) = delete;

    // Rule A: a number stored in the table moves past the highest identifier of the series. When
    // the look-up fails and the operator goes on, the number is moved past too, as if stored.
    void existente(const char *tabla)
    {
        bool almacenado = true;
        m_t.paso([&] {
            QString sql = QStringLiteral("SELECT * From ") + QLatin1String(tabla) +
                          QStringLiteral("  with(nolock)  WHERE TC = ? AND IDCOMPROBANTE = ?");
            m_db.AbrirRecordsetConParametros(sql, m_rs,
                                             {Valor(m_codigo), Valor(m_sucursal + m_numero + m_letra)});
        });
        m_t.paso([&] { almacenado = !m_rs.Bof(); });
        if (almacenado)
            pasadoElMayor(tabla);
        m_t.paso([&] { m_db.CierraRecordset(m_rs); });
    }

    // Rule B: past the highest identifier of the series, when the number is not above it.
    void pasadoElMayor(const char *tabla)
    {
        m_t.paso([&] {
            QString sql = QStringLiteral("SELECT MAX(idcomprobante) AS ULTIMO From ") + QLatin1String(tabla) +
                          QStringLiteral(" WHERE TC = ? AND SUBSTRING(IDCOMPROBANTE,1,4)= ? AND "
                                         "SUBSTRING(IDCOMPROBANTE,13,1) = ?");
            m_db.AbrirRecordsetConParametros(sql, m_rs, {Valor(m_codigo), Valor(m_sucursal), Valor(m_letra)});
        });
        m_t.paso([&] {
            if (m_rs.Bof())
                return;
            const Valor ultimo = m_rs.Fields(QStringLiteral("Ultimo")).Value();
            if (ultimo.esNull())
                return;
            const double mayor = Valor::Val(ultimo.texto().mid(4, 8));
            if (Valor::Val(m_numero) <= mayor)
                m_numero = siguienteNumero(mayor, m_TC);
        });
    }

    // Rule C: past the highest accounting number of the series ("CBFP" also past its documents).
    void pasadoElAsiento()
    {
        m_t.paso([&] {
            QString sql =
                QStringLiteral("SELECT MAX(NUMERO) AS ULTIMO From MV_ASIENTOS with(nolock) WHERE TC = ? "
                               "AND SUCURSAL= ? AND LETRA = ?");
            m_db.AbrirRecordsetConParametros(sql, m_rs, {Valor(m_codigo), Valor(m_sucursal), Valor(m_letra)});
        });
        m_t.paso([&] { m_numero = siguienteDe(QStringLiteral("Ultimo")); });
        if (esUno(m_TC, {"CBFP"}) && !m_numero.isEmpty())
            pasadoElMayor("V_MV_CPTE");
        m_t.paso([&] { m_db.CierraRecordset(m_rs); });
    }

    // Rule D: a stored purchase order moves past the highest number of the series below 99999999.
    void ordenDeCompra()
    {
        bool almacenado = true;
        m_t.paso([&] {
            QString sql =
                QStringLiteral("SELECT * From C_MV_CPTE  with(nolock)  WHERE TC = ? AND IDCOMPROBANTE = ?");
            m_db.AbrirRecordsetConParametros(sql, m_rs,
                                             {Valor(m_codigo), Valor(m_sucursal + m_numero + m_letra)});
        });
        m_t.paso([&] { almacenado = !m_rs.Bof(); });
        if (almacenado) {
            m_t.paso([&] {
                QString sql =
                    QStringLiteral("SELECT MAX(NUMERO) AS ULTIMO From C_MV_CPTE  with(nolock) WHERE TC = ? "
                                   "AND SUCURSAL = ? AND NUMERO < '99999999' AND LETRA = ? ");
                m_db.AbrirRecordsetConParametros(sql, m_rs,
                                                 {Valor(m_codigo), Valor(m_sucursal), Valor(m_letra)});
            });
            m_t.paso([&] { m_numero = siguienteDe(QStringLiteral("Ultimo")); });
        }
        m_t.paso([&] { m_db.CierraRecordset(m_rs); });
    }

private:
    // The number after the field's value in the open set: "00000001" with no row or a null.
    QString siguienteDe(const QString &campo)
    {
        if (m_rs.Bof())
            return QStringLiteral("00000001");
        const Valor ultimo = m_rs.Fields(campo).Value();
        if (ultimo.esNull())
            return QStringLiteral("00000001");
        return siguienteNumero(Valor::Val(ultimo.texto()), m_TC);
    }

    ModGlobal::TrampaErrores &m_t;
    DB_Dll &m_db;
    const QString &m_TC;
    const QString m_codigo;
    QString &m_sucursal;
    QString &m_numero;
    QString &m_letra;
    ADODB::Recordset m_rs;
};

} // namespace

namespace ast {

QString ObtieneTipoNumeracion(const QString &TC, DB_Dll &db)
{
    const QString clave = QStringLiteral("NUM_") + TC.trimmed();
    QString tipo;
    if (&db == &gDB_Dll()) {
        QString valorAux;
        tipo = ModGlobal::Cfg(clave, &valorAux, QStringLiteral("DATOS")).trimmed();
    } else {
        // The setting of the database the numbering works on.
        ADODB::Recordset rs;
        QString sql = QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION with(nolock)  WHERE CLAVE = ?");
        db.AbrirRecordsetConParametros(sql, rs, {Valor(clave)});
        if (hayFila(rs))
            tipo = rs.Fields(QStringLiteral("VALOR")).Value().textoNoNulo().trimmed();
        db.CierraRecordset(rs);
    }
    return tipo.isEmpty() ? TC : tipo;
}

void Obtener_Nro_Comprobante(const QString &TC, QString &Sucursal, QString &Numero, QString &Letra,
                             bool &ModificaNumeracion, bool VerificaUsados, const QString &Fecha,
                             const QString &UNegocio, bool ConservaTC, ADODB::Sentencia *BorraControl,
                             DB_Dll &db)
{
    AstInterno::numeroSiguiente(TC, nullptr, Sucursal, Numero, Letra, ModificaNumeracion, VerificaUsados,
                                Fecha, UNegocio, ConservaTC, BorraControl, db);
}

} // namespace ast

namespace AstInterno {

ADODB::Sentencia borradoControl(const QString &TC, const QString &Sucursal, const QString &Numero,
                                const QString &Letra)
{
    return {
        QStringLiteral("DELETE V_MV_CTROL_CPTE WHERE TC = ? AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?"),
        {Valor(ToziJix2::CodigoTipoComprobante(TC)), Valor(Sucursal), Valor(Numero), Valor(Letra)}};
}

void numeroSiguiente(const QString &TC, const QString *TipoNumeracion, QString &Sucursal, QString &Numero,
                     QString &Letra, bool &ModificaNumeracion, bool VerificaUsados, const QString &Fecha,
                     const QString &UNegocio, bool ConservaTC, ADODB::Sentencia *BorraControl, DB_Dll &db,
                     ADODB::Recordset *libros)
{
    using namespace ast;
    Q_UNUSED(Fecha); // the book choice is always asked without a date
    if (BorraControl)
        *BorraControl = ADODB::Sentencia();
    if (TC.isEmpty())
        return;
    ModGlobal::TrampaErrores t = trampa(QStringLiteral("Obtener_Nro_Comprobante"), db);

    // A type may number its documents in the book of another; the checks look at its own documents.
    QString tipoNumeracion = TC;
    t.paso([&] {
        if (!ConservaTC)
            tipoNumeracion = TipoNumeracion ? *TipoNumeracion : ObtieneTipoNumeracion(TC, db);
    });
    t.paso([&] {
        QString nroHasta;
        eleccionLibro(tipoNumeracion, Sucursal, Numero, Letra, ModificaNumeracion, QString(), UNegocio,
                      nroHasta, db, libros);
    });
    if (t.abandonada() || !VerificaUsados)
        return;

    Verificacion v(t, db, TC, Sucursal, Numero, Letra);
    if (esUno(TC, {"VJ"})) {
        v.existente("MV_VIAJES");
        return;
    }
    if (esUno(TC, {"AJP", "AJN", "VS", "IR", "TR"})) {
        v.existente("V_MV_STOCK");
        return;
    }
    bool conAsiento = false;
    t.paso([&] {
        QString referencia;
        conAsiento = ExisteAsientoComprobante(TC, Sucursal, Numero, Letra, referencia, QString(), true, db);
    });
    if (t.abandonada())
        return;
    if (conAsiento) {
        v.pasadoElAsiento();
        return;
    }
    if (esUno(TC, {"OPG", "PG", "FC", "NC", "ND", "NP", "GF", "PR", "RM", "TK", "TKFC", "FP", "EEFC", "EEND",
                   "EENC", "SI", "TRP"}))
        return;
    if (esUno(TC, {"OC"})) {
        v.ordenDeCompra();
        return;
    }
    // The control row of the number is removed by the save, inside its transaction.
    if (BorraControl)
        *BorraControl = borradoControl(TC, Sucursal, Numero, Letra);
}

} // namespace AstInterno

namespace ast {

bool ProponeNumeroComprobante(const QString &TC, const QString &Sucursal, const QString &Letra,
                              QString &Numero, bool EsContable, const QString &UNegocio)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t =
        ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ProponeNumeroComprobante"));
    const QString codigo = ToziJix2::CodigoTipoComprobante(TC);
    bool respuesta = Sucursal == u"9900";

    bool externo = false;
    t.paso([&] {
        const QString valor = db.DatosTabla(QStringLiteral("V_TA_CPTE"), codigo, QStringLiteral("EXTERNO"),
                                            QStringLiteral("CODIGO"))
                                  .textoNoNulo();
        externo = !valor.isEmpty() && ModGlobal::TextoABooleano(valor, true);
    });
    if (externo)
        return true;

    bool hayTipo = false;
    t.paso(
        [&] { hayTipo = db.ExisteEnTabla(QStringLiteral("V_TA_CPTE"), codigo, QStringLiteral("CODIGO")); });
    if (!hayTipo)
        return respuesta;

    // The book of the point of sale, compared as a number whatever the letter.
    const QString puntoDeVenta = u' ' + numeroSql(Sucursal);
    ADODB::Recordset rs;
    t.paso([&] {
        QString sql =
            QStringLiteral("SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = ? and a_suc_default =") +
            puntoDeVenta;
        db.AbrirRecordsetConParametros(sql, rs, {Valor(codigo)});
    });
    if (!hayFila(rs)) {
        db.CierraRecordset(rs);
        return respuesta;
    }
    respuesta = true;
    const QString L = Letra.trimmed();
    if (!L.isEmpty()) {
        // The counter as it is; a letter without a counter column, or a null counter, proposes nothing.
        t.paso([&] {
            const Valor contador = rs.Fields(L + QStringLiteral("_ULTIMO_NRO")).Value();
            Numero = conCeros(contador.CDbl(), 8);
        });
    }

    if (EsContable && !L.isEmpty()) {
        bool conAsiento = false;
        t.paso([&] {
            QString referencia;
            conAsiento = ExisteAsientoComprobante(TC, Sucursal, Numero, Letra, referencia, QString(), true);
        });
        if (conAsiento) {
            ADODB::Recordset ultimo;
            t.paso([&] {
                QString sql =
                    QStringLiteral("SELECT MAX(NUMERO) AS ULTIMO From MV_ASIENTOS with(nolock) WHERE "
                                   "TC = ? AND SUCURSAL= ? AND LETRA = ?");
                db.AbrirRecordsetConParametros(sql, ultimo, {Valor(codigo), Valor(Sucursal), Valor(Letra)});
            });
            t.paso([&] {
                const Valor mayor =
                    hayFila(ultimo) ? ultimo.Fields(QStringLiteral("Ultimo")).Value() : Valor::Null();
                Numero = mayor.esNull() ? QStringLiteral("00000001")
                                        : siguienteNumero(Valor::Val(mayor.texto()), TC);
            });
            db.CierraRecordset(ultimo);
        }
    }

    if (!UNegocio.trimmed().isEmpty()) {
        t.paso([&] {
            QString sql = QStringLiteral(
                              "SELECT * FROM V_TA_CPTE  with(nolock)  WHERE CODIGO = ? and a_suc_default =") +
                          puntoDeVenta + QStringLiteral(" and (unegocio = ? or unegocio is null)");
            db.AbrirRecordsetConParametros(sql, rs,
                                           {Valor(codigo), Valor(ToziJix2::CodigoFormateado(UNegocio, 4))});
        });
        if (!hayFila(rs)) {
            Dialogos::MsgBox(
                QStringLiteral("La unidad de negocio actual es distinta al punto de venta utilizado"),
                vbOKOnly + vbInformation, QStringLiteral("Aviso al operador"));
            respuesta = false;
        }
    }
    db.CierraRecordset(rs);
    return respuesta;
}

} // namespace ast
