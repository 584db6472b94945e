#include "controls/busqueda_datos.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "util/ajustes.h"
#include "util/errores.h"

using namespace BusquedaReglas;

namespace {

// The value of a field as text; empty for a null.
QString textoCampo(ADODB::Recordset &rs, int i)
{
    return rs.Fields(i).Value().textoNoNulo();
}

bool esSi(const QString &valor)
{
    return valor.trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

} // namespace

BusquedaCodigoDatos::BusquedaCodigoDatos(DB_Dll *db) : m_db(db ? db : &gDB_Dll())
{
}

QString BusquedaCodigoDatos::usuarioEfectivo() const
{
    const QString u = Usuario.trimmed();
    return u.isEmpty() ? ModGlobal::gUsuarioLogeado.trimmed() : u;
}

QString BusquedaCodigoDatos::sp_Cfg(const QString &Campo)
{
    return Ajustes::leer(Campo, QStringLiteral("DATOS"), QStringLiteral(" "));
}

void BusquedaCodigoDatos::AbrirConexion()
{
    ConexionAbierta = m_db->gOpenFlag && m_db->tieneConexion() && m_db->gCnn().State() == ADODB::adStateOpen;
    if (!ConexionAbierta)
        return;
    DeshabilitarBCArticulos = esSi(sp_Cfg(QStringLiteral("DeshabilitaBusquedaCodigoArt")));
    DeshabilitarBCTodos = esSi(sp_Cfg(QStringLiteral("DeshabilitaBusquedaCodigo")));
}

bool BusquedaCodigoDatos::BusquedaDisponible(QString &TB)
{
    if (DeshabilitarBCTodos)
        return false;
    regla.Tabla = TB.trimmed();
    const bool admitida = AplicarReglas(TB, regla, DeshabilitarBCArticulos);
    if (!ConexionAbierta)
        AbrirConexion();
    return admitida;
}

void BusquedaCodigoDatos::restriccionVendedor(ReglaTabla &r)
{
    const QString usuario = usuarioEfectivo();
    if (usuario.isEmpty())
        return;
    try {
        if (!ConexionAbierta)
            AbrirConexion();
        if (!ConexionAbierta)
            throw ErrorVB(3709, QStringLiteral("No hay conexión con la base de datos."),
                          QStringLiteral("BusquedaCodigo"));
        ADODB::Recordset rs;
        rs.Open(m_db->SS_TSinonimos(
                    QStringLiteral("SELECT IdVendedor FROM TA_USUARIOS WHERE LTRIM(RTRIM(NOMBRE)) = ?")),
                m_db->gCnn(), {Valor(usuario)});
        if (!rs.Eof()) {
            const QString vendedor = textoCampo(rs, 0);
            if (!vendedor.trimmed().isEmpty()) {
                const ADODB::Sentencia condicion = CondicionVendedor(vendedor);
                r.FiltroAdicional = AgregaCondicion(r.FiltroAdicional, condicion.texto);
                r.ValoresFiltro << condicion.valores;
            }
        }
    } catch (const ErrorVB &e) {
        // Without the salesman the list of customers stays closed rather than showing them all.
        r.FiltroAdicional = AgregaCondicion(r.FiltroAdicional, CondicionSinFilas());
        ModGlobal::RegistraErrorEnLog(e, QStringLiteral("BusquedaCodigo.RestriccionVendedor"));
    }
}

bool BusquedaCodigoDatos::AltaDisponible()
{
    LargoCodigoAlta = 4;
    const auto tarea = TareaDeAlta(regla.Tabla);
    if (!tarea)
        return false;
    LargoCodigoAlta = std::int16_t(tarea->largoCodigo);
    const QString usuario = usuarioEfectivo();
    if (usuario.isEmpty())
        return false;
    if (!ConexionAbierta)
        throw ErrorVB(3709, QStringLiteral("No hay conexión con la base de datos."),
                      QStringLiteral("BusquedaCodigo"));
    ADODB::Recordset rs;
    rs.Open(QStringLiteral("SELECT TAREA FROM TA_TAREAS WHERE TAREA = ? AND USUARIO = ?"), m_db->gCnn(),
            {Valor(tarea->tarea), Valor(usuario)});
    return !rs.Eof();
}

QList<BusquedaCodigoDatos::Fila> BusquedaCodigoDatos::Busqueda(const QString &buscar)
{
    QList<Fila> filas;
    if (regla.modoFecha || buscar.isEmpty() || regla.Tabla.isEmpty() || !ConexionAbierta)
        return filas;
    try {
        // The salesman is read with the search it restricts, so keys typed past run nothing.
        ReglaTabla r = regla;
        if (r.restriccionVendedor)
            restriccionVendedor(r);
        ADODB::Recordset rs;
        const Contiene::Filtro acotar =
            Contiene::SiConviene(m_db->gCnn(), AcotarBusqueda(m_db->gCnn().motor(), r, buscar, idLista));
        const ADODB::Sentencia busqueda = SentenciaBusqueda(r, buscar, idLista, acotar);
        // Planned for the text typed: a text many rows hold is read in the list's order up to
        // its hundredth row, one few rows hold from the whole table; a plan kept for any text
        // reads every row in the list's order.
        const ADODB::Connection::PlanPorValores porValores(m_db->gCnn());
        rs.Open(m_db->SS_TSinonimos(busqueda.texto), m_db->gCnn(), busqueda.valores);
        for (; !rs.Eof(); rs.MoveNext())
            filas.append({textoCampo(rs, 0), textoCampo(rs, 1)});
    } catch (const ErrorVB &) {
        // A search that cannot run (a column the table lacks, a lost link) finds nothing.
        filas.clear();
    }
    return filas;
}
