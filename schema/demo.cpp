#include "schema/demo.h"

#include "platform/secretos.h"
#include "schema/esquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Demo {

namespace {

// A text as an SQL literal: between apostrophes, every apostrophe inside doubled.
QString literal(const QString &valor)
{
    return u'\'' + QString(valor).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// What the users table keeps of a password. The login check compares passwords without regard to
// letter case, so the hash is made of the password in capitals and checked the same way.
QString claveParaGuardar(const QString &clave)
{
    return Secretos::hashClave(clave.toUpper());
}

// The system code of this program's users.
const char *const SistemaPrograma = "HB316LK";
// Cash desk and business unit 1, right-aligned in four characters as codes are stored.
const char *const CodigoUno = "   1";
// The company, as the settings and its business unit 1 name it.
constexpr const char *NombreEmpresa = "EMPRESA DEMO S.A.";
constexpr const char *CuitEmpresa = "30-71234567-1";
// The point of sale the documents of business unit 1 are numbered under.
constexpr const char *PuntoVentaUno = "0001";

struct Ajuste {
    const char *clave;
    const char *valor;
};

// The settings the start-up reads that need a value in a new company (a missing flag reads as
// off). Keys are stored trimmed and in capitals, as the settings writer stores them.
constexpr Ajuste AjustesDeInicio[] = {
    // Company data of documents and of the status bar.
    {"NOMBRE", NombreEmpresa},
    {"CUIT", CuitEmpresa},
    {"CONDIVAEMPRESA", "1"},
    {"INICIOACTIVIDADES", "01/01/2020"},
    {"NROINGRESOSBRUTOS", "901-123456-7"},
    {"CALLE", "AV. CORRIENTES"},
    {"NUMERO", "1234"},
    // Captions, amounts and lookups.
    {"TITULOCLIENTES", "Clientes"},
    {"TITULOPROVEEDORES", "Proveedores"},
    {"CANTIDADDECIMALES", "2"},
    {"CANTIDADDECIMALESVADOZA", "2"},
    {"TOP_DEFAULT", "1000"},
    // Discount limits in percent: no limit below the whole amount.
    {"MAXDTO", "100"},
    {"MAXDTOPROFORMA", "100"},
    // Focus colours of text boxes (back: pale blue; letters: black).
    {"CFONDO", "16774118"},
    {"CLETRA", "0"},
};

// The administrator user of a company: of this program, not a group, with business unit and cash
// desk 1.
void insertarAdministrador(ADODB::Connection &cn, const QString &usuario, const QString &clave)
{
    cn.Execute(
        QStringLiteral("INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, PassWord, Administrador, ADMINCENTRAL, "
                       "ESGRUPO, UNegocio, IdCaja) VALUES (%1, %2, %3, 1, 1, 0, %4, %4)")
            .arg(literal(usuario.trimmed()), literal(QString::fromLatin1(SistemaPrograma)),
                 literal(claveParaGuardar(clave)), literal(QString::fromLatin1(CodigoUno))));
}

} // namespace

void crearEmpresaDemo(ADODB::Connection &cn, const QString &usuario, const QString &clave)
{
    const QString uno = QString::fromLatin1(CodigoUno);
    // All or nothing: a failing statement leaves the database as it was.
    ADODB::Transaccion tx(cn);
    for (const Ajuste &a : AjustesDeInicio)
        cn.Execute(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) "
                                  "VALUES ('DATOS', %1, %2, 0)")
                       .arg(literal(QString::fromLatin1(a.clave)), literal(QString::fromUtf8(a.valor))));
    insertarAdministrador(cn, usuario, clave);
    cn.Execute(
        QStringLiteral("INSERT INTO V_TA_Cajas (IdCajas, Descripcion, UNIDADNEGOCIO) VALUES (%1, %2, %1)")
            .arg(literal(uno), literal(QStringLiteral("CAJA 1"))));
    // Business unit 1 is the company itself: with its CUIT, its own settings (none yet) come first
    // and the company-wide ones fill the rest.
    cn.Execute(QStringLiteral("INSERT INTO V_TA_UnidadNegocio (CODIGO, DESCRIPCION, razon_social, Cuit, PDV) "
                              "VALUES (%1, %2, %3, %4, %5)")
                   .arg(literal(uno), literal(QStringLiteral("CASA CENTRAL")),
                        literal(QString::fromLatin1(NombreEmpresa)),
                        literal(QString::fromLatin1(CuitEmpresa)),
                        literal(QString::fromLatin1(PuntoVentaUno))));
    tx.commit();
}

bool asegurarAdministrador(ADODB::Connection &cn, const QString &usuario,
                           const std::function<QString()> &pedirClave)
{
    auto hayUsuarios = [&] {
        const auto rs = cn.Execute(QStringLiteral("SELECT COUNT(*) FROM TA_USUARIOS"));
        return rs && !rs->Eof() && rs->Fields(0).Value().CLng() > 0;
    };
    if (hayUsuarios())
        return true;
    const QString clave = pedirClave();
    if (clave.isEmpty())
        return false;
    ADODB::Transaccion tx(cn);
    // Another workstation may have created it while the operator typed.
    if (!hayUsuarios())
        insertarAdministrador(cn, usuario, clave);
    tx.commit();
    return true;
}

QString crearBaseDemo(const QString &archivo, const QString &usuario, const QString &clave)
{
    const QFileInfo info(archivo);
    const QString ruta = info.absoluteFilePath();
    // The path travels inside a connection string, where ";" ends a value.
    if (ruta.contains(u';'))
        return QStringLiteral("El nombre del archivo %1 no puede contener \";\".").arg(ruta);
    if (info.exists())
        return QStringLiteral("El archivo %1 ya existe: la base de demostración no se crea sobre él.")
            .arg(ruta);
    // The company's data is for its user only: the file readable and writable by its owner, in a
    // folder only the owner enters when it is created here (the engine gives its side files the
    // file's permissions).
    if (!Secretos::crearCarpetaPrivada(info.absolutePath()))
        return QStringLiteral("No se pudo crear la carpeta %1.").arg(info.absolutePath());
    {
        QFile vacio(ruta);
        if (!vacio.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return QStringLiteral("No se pudo crear el archivo %1: %2").arg(ruta, vacio.errorString());
    }

    QString error;
    {
        ADODB::Connection cn;
        try {
            cn.Open(QStringLiteral("Provider=SQLite;Data Source=%1").arg(ruta));
            const Esquema::Resultado r = Esquema::aplicar(cn);
            if (r.ok)
                crearEmpresaDemo(cn, usuario, clave);
            else
                error = r.mensaje;
        } catch (const ErrorVB &e) {
            error = e.Description;
        }
        try {
            if (cn.State() == ADODB::adStateOpen)
                cn.Close();
        } catch (const ErrorVB &) {
        }
    }
    if (error.isEmpty())
        return QString();
    // The file and the engine's side files did not exist before this call.
    for (const QString &sufijo :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(ruta + sufijo);
    return QStringLiteral("No se pudo crear la base de demostración %1: %2").arg(ruta, error);
}

} // namespace Demo
