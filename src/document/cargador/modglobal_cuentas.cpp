// The account lookups of a document being entered.

#include "document/cargador/modglobal_cuentas.h"

#include "db/condicion.h"
#include "db/db_dll.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "startup/carga_configuracion.h"
#include "util/errores.h"

namespace {

using ModGlobal::TrampaErrores;

// A table or view name from code: letters, digits and underscores only.
bool esNombrePlano(const QString &nombre)
{
    // An empty name has to fail here, because the loop would find nothing wrong with it.
    if (nombre.isEmpty())
        return false;
    // isLetterOrNumber also accepts letters and digits outside ASCII, so the limit of 127 narrows
    // it: "vt_clientes" passes, while "ma cuentas" (blank) and "año" (ñ) fail.
    for (const QChar ch : nombre)
        if (!(ch.isLetterOrNumber() || ch == u'_') || ch.unicode() > 127)
            return false;
    return true;
}

// The reads of one lookup into the caller's recordset, each a step of the routine's trap.
class LecturasCuenta {
public:
    // The recordset is held by reference, so the caller's object must outlive this one. All steps
    // go through the one trap, so a step given up early still shows in abandonada() later in the
    // lookup.
    LecturasCuenta(const QString &rutina, ADODB::Recordset &rs, bool soloLectura)
        : m_t(rutina,
              [](const ErrorVB &e, const std::optional<QString> &r) {
                  return ModGlobal::ManejaError(e, ModGlobal::BotonesError, r.value_or(QString()));
              }),
          m_rs(rs), m_soloLectura(soloLectura)
    {
    }

    // Opens the query (its "?" markers bound to the values) on the main connection into the
    // recordset, forward-only and read-only or writable; true when it found a row. A failure is the
    // routine's own, for its handler.
    bool lee(const QString &sql, const QList<Valor> &valores)
    {
        bool hay = false;
        // Closing and opening form a single step, so a Retry starts again from the close; ADO
        // refuses to open a recordset that is already open.
        m_t.paso([&] {
            DB_Dll &db = gDB_Dll();
            db.CierraRecordset(m_rs);
            m_rs.Open(db.SS_TSinonimos(sql), db.gCnn(), valores,
                      m_soloLectura ? ADODB::adOpenForwardOnly : ADODB::adOpenDynamic,
                      m_soloLectura ? ADODB::adLockReadOnly : ADODB::adLockOptimistic);
            // Assigned last, so a failure in the close or the open leaves hay false and reads as
            // no row.
            hay = !m_rs.Eof();
        });
        return hay && !m_t.abandonada();
    }

    // The text of a column of the row found.
    QString texto(const char *columna)
    {
        QString t;
        // The text stays empty when this step fails, which is why the callers test abandonada()
        // before copying it into Codigo.
        m_t.paso([&] { t = ToziJix2::ValorNoNulo(m_rs.Fields(QLatin1String(columna)).Value()).texto(); });
        return t;
    }

    // A step of the routine that is no read.
    bool paso(const std::function<void()> &accion) { return m_t.paso(accion); }

    bool abandonada() const { return m_t.abandonada(); }

    // The answer of the routine: when it was left at a failed step, false and no recordset.
    bool termina(bool resultado)
    {
        // An earlier step may have left a row open. In ExisteCuenta, for example, the account is
        // found and then reading its Codigo is given up: the true passed in becomes false and that
        // row is closed.
        if (m_t.abandonada()) {
            gDB_Dll().CierraRecordset(m_rs);
            return false;
        }
        return resultado;
    }

private:
    TrampaErrores m_t;
    ADODB::Recordset &m_rs;
    bool m_soloLectura;
};

} // namespace

namespace ModGlobal {

// The reads run from the most direct match to the least, and the first hit returns at once. Each
// read closes the one before, so on success Rs stands on the row of the last read made.
bool ExisteCliPro(const QString &Vista, QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, int Sucursal)
{
    LecturasCuenta l(QStringLiteral("ExisteCliPro"), Rs, SoloLectura);
    const QString codigo = Codigo.trimmed();
    if (Sucursal >= 1)
        return l.termina(l.lee(QStringLiteral("SELECT * FROM MA_CUENTASSUC with(nolock) WHERE CODIGO = ? AND "
                                              "SUCURSAL = ?"),
                               {Valor(codigo), Valor(Sucursal)}));
    QString vista = Vista.trimmed();
    // A "?" can stand for a value but not for a table, so the name is joined into the statement
    // text and must pass this test first. Rs is closed on refusal so that no row of an earlier
    // lookup stays in it.
    if (!esNombrePlano(vista)) {
        gDB_Dll().CierraRecordset(Rs);
        return false;
    }
    if (Textos::igual(vista, QStringLiteral("MA_CUENTASSUC")))
        vista = QStringLiteral("MA_CUENTAS");
    const QString porCodigo =
        QStringLiteral("SELECT * FROM ") + vista + QStringLiteral(" with(nolock) WHERE CODIGO = ?");
    bool resultado = l.lee(porCodigo, {Valor(codigo)});
    // A false from lee means either no row or an abandoned step; without this test an abandoned
    // lookup would go on to the next reads.
    if (l.abandonada())
        return l.termina(false);
    if (resultado)
        return l.termina(true);

    // An account under the customers' title that no view lists yet becomes a customer: only one
    // of no kind, never a supplier's or another kind's.
    if (codigo.size() > 3 && Textos::igual(Codigo.left(3), ModGlobal::gTituloClientes.left(3)) &&
        Textos::igual(vista, QStringLiteral("vt_clientes"))) {
        // The same condition guards both the read and the update, so an account given a type
        // between the two keeps it. With a title beginning "411", the code "4110025" gets here,
        // but "411" is too short.
        const QString sinTipo = QStringLiteral(" AND (TIPOVISTA IS NULL OR TIPOVISTA = '')");
        if (l.lee(QStringLiteral("SELECT * FROM MA_CUENTAS with(nolock) WHERE CODIGO = ?") + sinTipo,
                  {Valor(codigo)})) {
            // A mark that fails only leaves the account unmarked: the view is not read again.
            bool marcada = false;
            // This statement runs outside the routine's trap, so its failure neither reaches the
            // error handler nor abandons the lookup.
            try {
                gDB_Dll().gCnn().Execute(
                    QStringLiteral("UPDATE MA_CUENTAS SET TIPOVISTA = 'CL' WHERE CODIGO = ?") + sinTipo,
                    {Valor(Codigo)});
                marcada = true;
            } catch (const ErrorVB &) {
                // As said above: the account stays unmarked.
            }
            if (marcada)
                resultado = l.lee(porCodigo, {Valor(codigo)});
        }
        if (l.abandonada())
            return l.termina(false);
        // Only the view's answer counts. A row found in MA_CUENTAS alone is not returned: the next
        // read closes it.
        if (resultado)
            return l.termina(true);
    }

    // The code typed may be the account's alternative code.
    if (l.lee(QStringLiteral("SELECT * FROM ") + vista +
                  QStringLiteral(" with(nolock) WHERE CODIGOOPCIONAL = ?"),
              {Valor(codigo)})) {
        const QString propio = l.texto("CODIGO");
        if (!l.abandonada()) {
            Codigo = propio;
            resultado = true;
        }
    }
    return l.termina(resultado);
}

bool ExisteCuenta(QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, bool &PorCodigoOpcional)
{
    LecturasCuenta l(QStringLiteral("ExisteCuenta"), Rs, SoloLectura);
    const QString porCodigo = QStringLiteral("SELECT * FROM MA_CUENTAS  with(nolock)  WHERE Codigo = ?");
    const QString porOpcional =
        QStringLiteral("SELECT * FROM MA_CUENTAS  with(nolock)  WHERE CodigoOpcional = ?");
    // The database compares codes without their trailing blanks.
    qsizetype n = Codigo.size();
    // Only trailing blanks are dropped: "4110 " is bound as "4110", while " 4110" keeps its
    // leading blank, which trimmed() would remove.
    while (n > 0 && Codigo[n - 1] == u' ')
        --n;
    const QList<Valor> valor{Valor(Codigo.left(n))};
    bool resultado = l.lee(PorCodigoOpcional ? porOpcional : porCodigo, valor);
    if (resultado) {
        const QString propio = l.texto("Codigo");
        if (!l.abandonada())
            Codigo = propio;
        return l.termina(true);
    }
    if (l.abandonada())
        return l.termina(false);
    // A row found by this second read leaves Codigo and the flag as the caller passed them.
    if (PorCodigoOpcional)
        return l.termina(l.lee(porCodigo, valor));
    if (l.lee(porOpcional, valor)) {
        const QString propio = l.texto("Codigo");
        // Code and flag change together, and only once the row's own code has been read; otherwise
        // both keep their values and termina answers false.
        if (!l.abandonada()) {
            Codigo = propio;
            PorCodigoOpcional = true;
            resultado = true;
        }
    }
    return l.termina(resultado);
}

bool ExisteCuenta(const QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, bool PorCodigoOpcional)
{
    // The copies absorb the changes and also select the overload: passing the const Codigo itself
    // would call this same function without end.
    QString codigo = Codigo;
    bool opcional = PorCodigoOpcional;
    return ExisteCuenta(codigo, Rs, SoloLectura, opcional);
}

QString BuscaCuentaPorDocumento(QString &Numero, bool EsCliente)
{
    DB_Dll &db = gDB_Dll();
    const QString vista = EsCliente ? QStringLiteral("VT_CLIENTES") : QStringLiteral("VT_PROVEEDORES");
    QString codigo;
    // Each try uses its own recordset and closes it on both outcomes; a hit leaves the account's
    // code in codigo, read before the close.
    const auto prueba = [&](const QString &numero) {
        ADODB::Recordset rs;
        const bool hallada = db.ExisteEnTabla(vista, numero, QStringLiteral("NUMERO_DOCUMENTO"), &rs,
                                              Valor(8), QString(), true);
        if (hallada)
            codigo = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Codigo")).Value()).texto();
        db.CierraRecordset(rs);
        return hallada;
    };
    if (prueba(Numero))
        return codigo;
    QString limpio = Numero;
    for (const QChar ch : {u'-', u'/', u'\\', u'.', u' '})
        limpio.remove(ch);
    if (prueba(limpio))
        return codigo;
    limpio = limpio.trimmed();
    Numero = limpio;
    // The same separator goes in both places: "20123456783" splits into "20", "12345678" and "3",
    // tried as "20-12345678-3", then "20/12345678/3" and so on. The shortest number accepted,
    // seven characters, leaves four in the middle.
    if (limpio.size() > 6)
        for (const QChar separador : {u'-', u'/', u'\\', u'.', u' '})
            if (prueba(limpio.left(2) + separador + limpio.mid(2, limpio.size() - 3) + separador +
                       limpio.right(1)))
                return codigo;
    return QString();
}

bool CuentaHabilitadaUsuario(const QString &Usuario, const QString &Cuenta)
{
    if (!ModGlobal::gBloqueoActivo)
        return true;
    DB_Dll &db = gDB_Dll();
    const QString grupo = db.DatosTabla(QStringLiteral("TA_USUARIOS"), Usuario, QStringLiteral("GRUPO"),
                                        QStringLiteral("NOMBRE"), Valor(8), QString(), true, false)
                              .textoNoNulo()
                              .trimmed();
    if (grupo.isEmpty())
        return true;
    const QString tabla = QStringLiteral("MA_CUENTAS_USUARIOS");
    if (db.ExisteEnTabla(
            tabla, Cuenta, QStringLiteral("CUENTA"), nullptr, Valor(8),
            Condicion(QStringLiteral("CUENTA = ? AND GRUPOUSER = ?"), {Valor(Cuenta), Valor(grupo)}), true))
        return true;
    // Reached only when the user's group has no row for the account. A row for another group then
    // means refusal, and no row at all means the account is open to everyone.
    return !db.ExisteEnTabla(tabla, Cuenta, QStringLiteral("CUENTA"), nullptr, Valor(8), QString(), true);
}

bool ObtieneDestinatario(const QString &Cliente, const QString &Codigo, const QString &Sucursal,
                         ADODB::Recordset &Rs)
{
    DB_Dll &db = gDB_Dll();
    const QString cliente = ToziJix2::CodigoFormateado(Cliente, 4);
    const QString codigo = ToziJix2::CodigoFormateado(Codigo, 16);
    const QString sucursal = ToziJix2::CodigoFormateado(Sucursal, 6);
    const QString sql =
        QStringLiteral("SELECT * FROM ma_destinatarios WHERE cliente = ? AND codigo = ? AND Sucursal = ?");
    QString s = sql;
    db.AbrirRecordsetConParametros(s, Rs, {Valor(cliente), Valor(codigo), Valor(sucursal)});
    // The state is tested first because ADO raises an error when Eof is read on a closed
    // recordset.
    if (Rs.State() == ADODB::adStateOpen && !Rs.Eof())
        return true;
    // The text is taken afresh from sql, so nothing the first call did to s carries into the
    // second.
    s = sql;
    db.AbrirRecordsetConParametros(s, Rs, {Valor(QStringLiteral("*")), Valor(codigo), Valor(sucursal)});
    return Rs.State() == ADODB::adStateOpen && !Rs.Eof();
}

QString UltimaMatriculaCuenta(const QString &Cuenta)
{
    // Grouping gives one row per plate with its latest date. If plate AA appears on days 3 and 9
    // and BB on day 7, AA is returned; on equal dates the plate that sorts last wins.
    DB_Dll &db = gDB_Dll();
    // The latest document that carries a plate comes first.
    QString sql =
        QStringLiteral("SELECT TOP 1 CUENTA, MATRICULA, MAX(FECHA) AS Fecha FROM V_MV_Cpte with(nolock) "
                       "WHERE CUENTA = ? AND MATRICULA IS NOT NULL AND MATRICULA <> '' "
                       "GROUP BY CUENTA, MATRICULA ORDER BY MAX(FECHA) DESC, MATRICULA DESC");
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, {Valor(Cuenta)});
    QString matricula;
    if (rs.State() == ADODB::adStateOpen && !rs.Eof())
        matricula = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("MATRICULA")).Value()).texto();
    db.CierraRecordset(rs);
    return matricula;
}

} // namespace ModGlobal
