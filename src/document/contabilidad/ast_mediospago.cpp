// Module ast: which accounts of the chart are payment means of which kind, and the list of them.

#include "document/numeracion/ast_valores.h"

#include "db/db_dll.h"
#include "document/cargador/modglobal_busquedas.h"

#include <initializer_list>

namespace {

const QString Tabla = QStringLiteral("MA_CUENTAS");
const QString PorCodigo = QStringLiteral("Codigo");
const QString PorCodigoOpcional = QStringLiteral("CodigoOpcional");

// What the tests read of an account, each value with a Null as empty text and trimmed.
struct Cuenta {
    bool hallada = false;
    QString codigo;
    QString descripcion;
    QString medioDePago;
    QString tipoVista;
};

QString textoRecortadoCampo(ADODB::Recordset &rs, const QString &nombre)
{
    return rs.Fields(nombre).Value().textoNoNulo().trimmed();
}

// Reads the account the recordset stands on, if any, and releases the recordset.
Cuenta leer(ADODB::Recordset &rs, bool hallada)
{
    Cuenta c;
    c.hallada = hallada && rs.State() == ADODB::adStateOpen && !rs.Eof();
    if (c.hallada) {
        c.codigo = textoRecortadoCampo(rs, PorCodigo);
        c.descripcion = textoRecortadoCampo(rs, QStringLiteral("Descripcion"));
        c.medioDePago = textoRecortadoCampo(rs, QStringLiteral("MedioDePago"));
        c.tipoVista = textoRecortadoCampo(rs, QStringLiteral("TipoVista"));
    }
    gDB_Dll().CierraRecordset(rs);
    return c;
}

// The first account whose trimmed column equals the trimmed value.
Cuenta buscar(const QString &columna, const QString &valor)
{
    ADODB::Recordset rs;
    const bool hallada = gDB_Dll().ExisteEnTabla(Tabla, valor, columna, &rs, Valor(8), QString(), true);
    return leer(rs, hallada);
}

bool esDe(const QString &medio, std::initializer_list<const char *> clases)
{
    for (const char *c : clases)
        if (medio.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The account of a shape A test: by its code when one is given, else by the short code.
Cuenta cuentaFormaA(const QString &CodigoOpcional, const QString &Codigo, bool cortoLuegoCodigo)
{
    if (!Codigo.isEmpty())
        return buscar(PorCodigo, Codigo);
    const QString corto = CodigoOpcional.trimmed();
    if (corto.isEmpty())
        return {};
    if (!cortoLuegoCodigo)
        return buscar(PorCodigoOpcional, corto);
    ADODB::Recordset rs;
    const bool hallada = ModGlobal::ExisteCuenta(corto, rs, true, true);
    return leer(rs, hallada);
}

bool formaA(const QString &CodigoOpcional, QString &Descripcion, const QString &Codigo, bool cortoLuegoCodigo,
            std::initializer_list<const char *> clases)
{
    const Cuenta c = cuentaFormaA(CodigoOpcional, Codigo, cortoLuegoCodigo);
    if (!c.hallada)
        return false;
    Descripcion = c.descripcion;
    return esDe(c.medioDePago, clases);
}

// The account of a shape B test: by the short code when one is given, else by the code (an empty
// code answers nothing when exigeCodigo).
template <typename Prueba>
bool formaB(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion, bool exigeCodigo,
            Prueba prueba)
{
    Cuenta c;
    if (!CodigoOpcional.isEmpty()) {
        c = buscar(PorCodigoOpcional, CodigoOpcional);
    } else {
        if (exigeCodigo && Codigo.trimmed().isEmpty())
            return false;
        c = buscar(PorCodigo, Codigo);
    }
    if (!c.hallada)
        return false;
    const bool resultado = prueba(c);
    Descripcion = c.descripcion;
    Codigo = c.codigo;
    return resultado;
}

} // namespace

namespace ast {

bool EsMedioPagoEfectivo(const QString &CodigoOpcional, QString &Descripcion, const QString &Codigo)
{
    Descripcion.clear();
    return formaA(CodigoOpcional, Descripcion, Codigo, true, {"EF", "RI", "RG", "RB", "RO"});
}

bool EsMedioPagoCheque(const QString &CodigoOpcional, QString &Descripcion, const QString &Codigo)
{
    return formaA(CodigoOpcional, Descripcion, Codigo, false, {"CH"});
}

bool EsMedioPagoTarjeta(const QString &CodigoOpcional, QString &Descripcion, const QString &Codigo)
{
    return formaA(CodigoOpcional, Descripcion, Codigo, false, {"TJ"});
}

bool EsMedioPagoChequePropio(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion)
{
    return formaB(CodigoOpcional, Codigo, Descripcion, true, [](const Cuenta &c) {
        return c.tipoVista.compare(u"BC", Qt::CaseInsensitive) == 0 && esDe(c.medioDePago, {"CH"});
    });
}

bool EsMedioPagoDC(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion)
{
    return formaB(CodigoOpcional, Codigo, Descripcion, false,
                  [](const Cuenta &c) { return esDe(c.medioDePago, {"DC"}); });
}

bool EsMedioPagoDB(const QString &CodigoOpcional, QString &Codigo, QString &Descripcion)
{
    return formaB(CodigoOpcional, Codigo, Descripcion, true,
                  [](const Cuenta &c) { return esDe(c.medioDePago, {"DB"}); });
}

QString ListaMediosDePago(QString &Lista, QString &Codigos)
{
    Lista.clear();
    Codigos.clear();
    QString resultado;
    DB_Dll &db = gDB_Dll();
    QString sql =
        QStringLiteral("Select Codigo,CodigoOpcional,Descripcion from ma_cuentas where (MedioDePago "
                       "is not null AND MEDIODEPAGO <> '') order by CodigoOpcional");
    ADODB::Recordset rs;
    db.AbrirRecordset(sql, rs);
    for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
        const QString corto = rs.Fields(PorCodigoOpcional).Value().textoNoNulo();
        if (corto.trimmed().isEmpty())
            continue;
        Lista += corto + QStringLiteral(": ") +
                 rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo() + QStringLiteral("\r\n");
        resultado += QStringLiteral(" , ") + corto;
        Codigos += QStringLiteral(" , ") + rs.Fields(PorCodigo).Value().textoNoNulo();
    }
    db.CierraRecordset(rs);
    return resultado;
}

} // namespace ast
