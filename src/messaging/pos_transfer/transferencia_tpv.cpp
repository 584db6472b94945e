/*
 * Copies a document from the local database to a point of sale's server, and prepares what that
 * needs. ObtieneDatosTransferencia refreshes the stored settings from the central store;
 * EnviaCpteServidorRemoto then reads those settings, loads the document's rows into memory and
 * inserts them remotely in one transaction. Both use the same shared remote connection, first
 * towards the central store and then towards the point of sale, so their order matters.
 * VerificaCampos supplies the column lists that let the copy follow the local table's structure.
 * VerificaCptePedidoReposicion separately makes sure that the branch has its 'NP' document type.
 */
#include "messaging/pos_transfer/transferencia_tpv.h"

#include "db/fila_sql.h"
#include "platform/ado/ado_comando.h"
#include "platform/estado_global.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "startup/carga_configuracion.h"
#include "startup/conexiones_remotas.h"
#include "startup/configuracion.h"
#include "startup/replica.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <vector>

namespace modTropas {

namespace {

KD_GLOBAL(QString, g_servidorFtpLocal);

const QString GrupoVps = QStringLiteral("VPS");

// Settings of the transfer are stored trimmed and under the VPS group.
void grabar(const char *clave, const QString &valor)
{
    ModGlobal::GrabaCfgKD(QString::fromLatin1(clave), Valor(valor.trimmed()), QString(), false, GrupoVps);
}

// Pending events run inside this call, so other handlers of the program may execute before it
// returns.
void dejarCorrerEventos()
{
    QCoreApplication::processEvents();
}

// The columns a copy never writes: the server numbers the row and keeps its own transfer marks.
const QStringList Excluidas = {QStringLiteral("ID"), QStringLiteral("IMAGEN"), QStringLiteral("TRANSMISION"),
                               QStringLiteral("RECEPCION")};

// One table's rows of the document as they go to the server: the column list and each row's values.
struct Copia {
    // columnas, tipos and every entry of filas share one index: position i is the same column in
    // all three.
    QStringList columnas;
    std::vector<int> tipos;
    std::vector<std::vector<Valor>> filas;
};

// The value one field takes on the server, by the column's type: the point of sale's code and name
// in Cuenta and Nombre, a boolean column 0 or 1 (an empty text 0), every other value as read.
Valor valorCopiado(const QString &columna, int tipo, const Valor &leido, const QString &codCliente,
                   const QString &nombre)
{
    // The two replacements come before the null test, so a null Cuenta or Nombre also receives the
    // point of sale's value. They apply to any table that has a column of that name.
    if (columna.compare(QLatin1String("Cuenta"), Qt::CaseInsensitive) == 0)
        return Valor(codCliente);
    if (columna.compare(QLatin1String("Nombre"), Qt::CaseInsensitive) == 0)
        return Valor(nombre);
    // A null stays null even in a boolean column; only an empty text turns into 0.
    if (leido.esNull() || tipo != ADODB::adBoolean)
        return leido;
    const QString texto = leido.textoNoNulo().trimmed();
    if (texto.isEmpty())
        return Valor(0);
    return Valor(ModGlobal::TextoABooleano(texto, true) ? 1 : 0);
}

// Reads the rows of one document in the order of the column list, so that field i of the recordset
// belongs to columnas[i]. No matching rows give an empty filas, which later produces no inserts.
Copia leerTabla(const QString &tabla, const QString &TC, const QString &IdComprobante,
                const QString &codCliente, const QString &nombre)
{
    Copia c;
    QString tipos;
    // The names are asked for without brackets, because valorCopiado compares them with plain
    // "Cuenta" and "Nombre". tipos is filled by the same call, one type for each name.
    const QString lista = ToziCloud::VerificaCampos(tabla, gDB_Dll(), Excluidas[0], Excluidas[1],
                                                    Excluidas[2], Excluidas[3], false, tipos);
    // An empty list would make an invalid SELECT, so it is raised as an ErrorVB, which
    // EnviaCpteServidorRemoto reports like any database error.
    if (lista.trimmed().isEmpty())
        throw ErrorVB(ADODB::Errores::ObjetoInexistente,
                      QStringLiteral("No se pudieron leer las columnas de %1.").arg(tabla));
    c.columnas = lista.split(u',');
    for (const QString &t : tipos.split(u','))
        c.tipos.push_back(t.toInt());
    ADODB::Recordset rs;
    // Column and table names cannot be bound as parameters, so they are written into the text,
    // while the document's key is bound.
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE TC = ? AND IDCOMPROBANTE = ?").arg(lista, tabla),
            gDB_Dll().gCnn(), {Valor(TC), Valor(IdComprobante)}, ADODB::adOpenForwardOnly,
            ADODB::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) {
        std::vector<Valor> fila;
        fila.reserve(c.columnas.size());
        for (int i = 0; i < c.columnas.size(); ++i)
            fila.push_back(
                valorCopiado(c.columnas[i], c.tipos[size_t(i)], rs.Fields(i).Value(), codCliente, nombre));
        c.filas.push_back(std::move(fila));
    }
    rs.Close();
    return c;
}

// Adds one INSERT for each row and executes nothing; the caller runs the whole script at once.
void agregarInserciones(ADODB::Guion &guion, const QString &tabla, const Copia &c)
{
    for (const auto &fila : c.filas) {
        FilaSql f;
        for (int i = 0; i < c.columnas.size(); ++i)
            f.valor(c.columnas[i], fila[size_t(i)]);
        guion.append(f.insercion(tabla));
    }
}

} // namespace

// This host replaces the FTP server received from the central store when SERVERFTP_LOCAL is "SI",
// so it must be set before ObtieneDatosTransferencia runs.
void fijarServidorFtpLocal(const QString &host)
{
    g_servidorFtpLocal = host.trimmed();
}

QString servidorFtpLocal()
{
    return g_servidorFtpLocal;
}

// Works step by step with errors ignored, so a failure does not reach the caller and the settings
// not yet written keep their stored values. Without a licence or a connection to the central store
// it ends early and changes none of them.
void ObtieneDatosTransferencia()
{
    auto trampa = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ObtieneDatosTransferencia"));
    trampa.paso([] { ModGlobal::ConectaBaseEstadisticas(); });
    QString licencia;
    trampa.paso([&] { licencia = ModGlobal::CfgKD(QStringLiteral("LICENCIAPRINCIPAL")).trimmed(); });
    if (licencia.isEmpty())
        return;
    dejarCorrerEventos();
    bool conectada = false;
    trampa.paso([&] {
        conectada = ModGlobal::ConexionBaseRemota(ModGlobal::gServidorRemoto, ModGlobal::gBaseDatosRemota,
                                                  ModGlobal::gUsuarioRemoto, ModGlobal::gClaveRemota);
    });
    if (!conectada)
        return;
    // This is the shared remote connection, at this moment open to the central store. It must not
    // be relied on after another ConexionBaseRemota call, which EnviaCpteServidorRemoto makes
    // later.
    ADODB::Connection &central = gDB_DllRemota().gCnn();

    // The installation's FTP account; a call that fails or answers nothing keeps the stored one.
    bool respondio = false;
    QString usuario, servidor, clave, cliente;
    trampa.paso([&] {
        ADODB::Command cmd;
        cmd.ActiveConnection = &central;
        cmd.CommandType = ADODB::adCmdStoredProc;
        cmd.CommandText = QString::fromLatin1(ProcedimientoLicencia);
        cmd.Parameters.Append(cmd.CreateParameter(QStringLiteral("@Licencia"), ADODB::adVarChar,
                                                  ADODB::adParamInput, 250, Valor(licencia)));
        // Output parameters carry no value in; their results can be read only after Execute.
        cmd.Parameters.Append(
            cmd.CreateParameter(QStringLiteral("@FTPServer"), ADODB::adVarChar, ADODB::adParamOutput, 250));
        cmd.Parameters.Append(
            cmd.CreateParameter(QStringLiteral("@FTPUsuario"), ADODB::adVarChar, ADODB::adParamOutput, 250));
        cmd.Parameters.Append(
            cmd.CreateParameter(QStringLiteral("@FTPClave"), ADODB::adVarChar, ADODB::adParamOutput, 150));
        cmd.Parameters.Append(
            cmd.CreateParameter(QStringLiteral("@IdCliente"), ADODB::adVarChar, ADODB::adParamOutput, 250));
        dejarCorrerEventos();
        cmd.Execute();
        usuario = cmd.Parameters[QStringLiteral("@FTPUsuario")].Value.textoNoNulo().trimmed();
        servidor = cmd.Parameters[QStringLiteral("@FTPServer")].Value.textoNoNulo().trimmed();
        clave = cmd.Parameters[QStringLiteral("@FTPClave")].Value.textoNoNulo().trimmed();
        cliente = cmd.Parameters[QStringLiteral("@IdCliente")].Value.textoNoNulo().trimmed();
        // Set last, so an exception in the call or in reading any output leaves it false and the
        // FTP settings are not written.
        respondio = true;
    });
    if (respondio) {
        if (ModGlobal::Cfg(QStringLiteral("SERVERFTP_LOCAL"))
                .trimmed()
                .compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0)
            servidor = g_servidorFtpLocal;
        // The password is enciphered first: without the installation key nothing of the account changes.
        QString cifrada;
        if (trampa.paso([&] {
                // An empty password is stored as empty and is not enciphered.
                cifrada = clave.isEmpty() ? QString() : ModGruposEmp::CifraSecretoCompartido(clave);
            })) {
            // Each setting has its own step, so one that fails to be saved does not hold back the
            // others.
            trampa.paso([&] { grabar("FTP_CODIGOCTA", cliente); });
            trampa.paso([&] { grabar("FTP_SERVER", servidor); });
            trampa.paso([&] { grabar("FTP_USER", usuario); });
            trampa.paso([&] { grabar("FTP_PASS", cifrada); });
        }
    }

    // This point of sale's row at the central store.
    const QString codigo = ModGlobal::Cfg(QStringLiteral("TPV_CODIGO")).trimmed();
    // The client id comes from the procedure above, so this lookup has to follow it. LTRIM removes
    // leading spaces from the stored code, since codigo is already trimmed.
    trampa.paso([&] {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM V_TA_TPV WHERE LTRIM(CODIGO) = ? AND idcliente = ?"), central,
                {Valor(codigo), Valor(cliente)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        if (!rs.Eof()) {
            // All four columns are read before the first write, so a read that throws leaves the
            // four settings as they were. When no row is found they also keep their earlier
            // values.
            const QString cod = rs[QStringLiteral("CodCliente")].Value().textoNoNulo();
            const QString base = rs[QStringLiteral("baseServidor")].Value().textoNoNulo();
            const QString remoto = rs[QStringLiteral("serverRemoto")].Value().textoNoNulo();
            const QString descripcion = rs[QStringLiteral("Descripcion")].Value().textoNoNulo();
            grabar("COD_CLIENTE_TPV", cod);
            grabar("BASE_SERVER_TPV", base);
            grabar("SERVER_REMOTO_TPV", remoto);
            grabar("NOMBRE_REMOTO_TPV", descripcion);
        }
        rs.Close();
    });
}

// Returns true only after the commit. A false with ErrorEnvio untouched means that there was
// nothing to send or no connection; a false with ErrorEnvio set means that an error was shown to
// the user. ErrorEnvio is never reset here, so the caller must initialise it.
bool EnviaCpteServidorRemoto(const QString &TC, const QString &IdComprobante, bool &ErrorEnvio)
{
    // This has to come first: it rewrites settings read just below, and it leaves the shared
    // remote connection on the central store. Its errors are ignored, so the send can go on with
    // settings saved earlier.
    ObtieneDatosTransferencia();
    // The transfer's settings in one read.
    const QHash<QString, QString> leidos =
        ModGlobal::CfgKDVarios({QStringLiteral("COD_CLIENTE_TPV"), QStringLiteral("BASE_SERVER_TPV"),
                                QStringLiteral("SERVER_REMOTO_TPV"), QStringLiteral("NOMBRE_REMOTO_TPV"),
                                QStringLiteral("USUARIO_SERVER_TPV"), QStringLiteral("CLAVE_SERVER_TPV")});
    const auto ajusteLeido = [&leidos](const char *clave) {
        return ModGlobal::CfgKDDe(leidos, QString::fromLatin1(clave)).trimmed();
    };
    const QString codCliente = ajusteLeido("COD_CLIENTE_TPV");
    const QString base = ajusteLeido("BASE_SERVER_TPV");
    const QString servidor = ajusteLeido("SERVER_REMOTO_TPV");
    const QString nombre = ajusteLeido("NOMBRE_REMOTO_TPV");
    // Without the client code there is no account to write into the copied rows.
    if (codCliente.isEmpty())
        return false;

    // The point-of-sale server's account; a stored password that cannot be deciphered stops here with
    // its reason.
    const QString usuario = ajusteLeido("USUARIO_SERVER_TPV");
    QString clave;
    try {
        bool reescribir = false;
        clave = ModGruposEmp::LeeSecretoCompartido(ajusteLeido("CLAVE_SERVER_TPV"),
                                                   QStringLiteral("CLAVE_SERVER_TPV"), &reescribir);
        // When the read asks for it, the password is enciphered again and saved. This is inside
        // the try, so a failure here is reported like a failed decipherment.
        if (reescribir)
            ModGlobal::GrabaCfgKD(QStringLiteral("CLAVE_SERVER_TPV"),
                                  Valor(ModGruposEmp::CifraSecretoCompartido(clave)), QString(), false,
                                  GrupoVps);
    } catch (const ErrorVB &e) {
        ErrorEnvio = true;
        AvisosProgreso::actual().CartelCerrar();
        Dialogos::MsgBox(QStringLiteral("Error en base de datos ") + e.Description, vbInformation,
                         QStringLiteral("Atencion"));
        return false;
    }
    // From here the shared remote connection belongs to the point of sale's server, no longer to
    // the central store.
    if (!ModGlobal::ConexionBaseRemota(servidor, base, usuario, clave))
        return false;

    ADODB::Connection &local = gDB_Dll().gCnn();
    ADODB::Connection &remota = gDB_DllRemota().gCnn();
    const QString tc = TC.trimmed();
    try {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT TC FROM V_MV_CPTE WHERE TC = ? AND IDCOMPROBANTE = ?"), local,
                {Valor(tc), Valor(IdComprobante)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        // A document that does not exist locally ends the send with no message and no error flag.
        if (rs.Eof())
            return false;
        rs.Close();

        // Both tables are read completely before the remote transaction opens, so a local read
        // error starts nothing there and the transaction does not wait for local reads.
        const Copia cabecera = leerTabla(QStringLiteral("V_MV_CPTE"), tc, IdComprobante, codCliente, nombre);
        const Copia lineas =
            leerTabla(QStringLiteral("V_MV_CPTEINSUMOS"), tc, IdComprobante, codCliente, nombre);
        dejarCorrerEventos();

        // The units of the lines, with the local descriptions.
        std::vector<std::pair<QString, QString>> unidades;
        ADODB::Recordset ru;
        // Grouping gives one row for each unit however many lines use it. The LEFT JOIN keeps
        // units that have no local description, and MAX only satisfies the grouping.
        ru.Open(QStringLiteral("SELECT I.IDUNIDAD, MAX(U.Descripcion) AS Descripcion FROM V_MV_CpteInsumos I "
                               "LEFT JOIN V_TA_Unidad U ON I.IDUNIDAD = U.IdUnidad "
                               "WHERE I.TC = ? AND I.IDCOMPROBANTE = ? GROUP BY I.IDUNIDAD"),
                local, {Valor(tc), Valor(IdComprobante)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        for (; !ru.Eof(); ru.MoveNext()) {
            const QString id = ru.Fields(0).Value().textoNoNulo().trimmed();
            // Lines without a unit add nothing. The code is formatted before it is looked up and
            // inserted on the server, so both use the same form.
            if (!id.isEmpty())
                unidades.emplace_back(ToziJix2::CodigoFormateado(id, 4),
                                      ru.Fields(1).Value().textoNoNulo().trimmed());
        }
        ru.Close();

        // One transaction there: the units first, then the header (its unique key refuses a note that is
        // there already) and the lines; the first refusal leaves nothing of the note.
        ADODB::Transaccion t(remota);
        ADODB::Guion guion;
        // Only missing units are added, so a description the server already has is not
        // overwritten. For a note with one header row, three lines and two units, one of them
        // already there, the script holds 1 + 1 + 3 = 5 statements.
        for (const auto &[id, descripcion] : unidades) {
            ADODB::Recordset ya;
            ya.Open(QStringLiteral("SELECT COUNT(*) FROM V_TA_Unidad WHERE IdUnidad = ?"), remota,
                    {Valor(id)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
            const bool esta = !ya.Eof() && ya.Fields(0).Value().CLng() > 0;
            ya.Close();
            if (!esta)
                guion.append({QStringLiteral("INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES (?, ?)"),
                              {Valor(id), Valor(descripcion)}});
        }
        agregarInserciones(guion, QStringLiteral("V_MV_CPTE"), cabecera);
        agregarInserciones(guion, QStringLiteral("V_MV_CPTEINSUMOS"), lineas);
        // The script must run completely before the commit; an exception skips the commit and goes
        // to the handler below.
        remota.Execute(guion);
        t.commit();
        return true;
    } catch (const ErrorVB &e) {
        // The progress notice is closed before the message box opens, so the two are not on screen
        // together.
        ErrorEnvio = true;
        AvisosProgreso::actual().CartelCerrar();
        Dialogos::MsgBox(QStringLiteral("Error en base de datos ") + e.Description, vbInformation,
                         QStringLiteral("Atencion"));
        return false;
    }
}

// Answers true when the branch already has its 'NP' type or when it has just been added. A branch
// setting that is empty, negative or not a number, such as "12a", gives false without a message; a
// database error gives false with one.
bool VerificaCptePedidoReposicion()
{
    const QString rama = ModGlobal::Cfg(QStringLiteral("TPV_SUCURSAL")).trimmed();
    if (rama.isEmpty())
        return false;
    bool esNumero = false;
    const qlonglong numero = rama.toLongLong(&esNumero);
    if (!esNumero || numero < 0)
        return false;
    // X_SUC_DEFAULT is a number column: the branch "0012" is stored as the number it writes.
    const Valor sucursal(numero);
    ADODB::Connection &cn = gDB_Dll().gCnn();
    try {
        ADODB::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM V_TA_CPTE WHERE CODIGO = 'NP' AND X_SUC_DEFAULT = ?"),
                cn, {Valor(sucursal)}, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly);
        const bool existe = !rs.Eof() && rs.Fields(0).Value().CLng() > 0;
        rs.Close();
        if (existe)
            return true;
        // The subquery takes the next TALONARIO across all 'NP' rows, whatever their branch: a
        // highest value of 3 gives 4. With no 'NP' row MAX is null, adding 1 keeps it null, and
        // COALESCE turns it into 0.
        cn.Execute(
            QStringLiteral("INSERT INTO V_TA_Cpte "
                           "(CODIGO,DESCRIPCION,SISTEMA,PIDEVENCIMIENTO,ModificaNumeracion,X_NRO_DESDE,"
                           "X_NRO_HASTA,X_SUC_DEFAULT,LETRAS,UNEGOCIO,TALONARIO,DEBEHABER,ES) VALUES "
                           "('NP','NOTA DE PEDIDO "
                           "POR REPOSICION','Vadoza',0,1,'1','99999999',?,'X',?,(SELECT "
                           "COALESCE(MAX(TALONARIO)+1,0) FROM "
                           "V_TA_CPTE WHERE CODIGO='NP'),'','')"),
            QList<Valor>{Valor(sucursal), Valor(ToziJix2::CodigoFormateado(ModGlobal::gUnidadNegocio, 4))});
        return true;
    } catch (const ErrorVB &e) {
        Dialogos::MsgBox(e.Description, vbCritical, QStringLiteral("Aviso"));
        return false;
    }
}

} // namespace modTropas

namespace ToziCloud {

// Builds two parallel comma lists from the database schema: the column names as the result and
// their ADO type numbers in Tipos. With ID excluded, the columns ID, TC (type 200) and ANULADA
// (type 11) give "TC,ANULADA" and "200,11". A table without columns in the schema gives an empty
// text, which leerTabla treats as an error.
QString VerificaCampos(const QString &Tabla, DB_Dll &Base, const QString &Excluir1, const QString &Excluir2,
                       const QString &Excluir3, const QString &Excluir4, bool ConCorchetes, QString &Tipos)
{
    QString resultado;
    Tipos.clear();
    ModGlobal::TrampaErrores trampa(QStringLiteral("VerificaCampos"),
                                    [](const ErrorVB &e, const std::optional<QString> &rutina) {
                                        return ModGlobal::ManejaError(e, ModGlobal::BotonesError, rutina);
                                    });
    std::shared_ptr<ADODB::Recordset> rs;
    trampa.paso([&] {
        // The restrictions are catalogue, schema, table and column in that order; the empty values
        // leave schema and column unrestricted.
        rs = Base.gCnn().OpenSchema(ADODB::adSchemaColumns,
                                    {Valor(Base.gDBName), Valor(), Valor(Tabla), Valor()});
    });
    if (!rs || trampa.abandonada())
        return QString();
    const QStringList excluidas = {Excluir3, Excluir2, Excluir1, Excluir4};
    bool completo = trampa.paso([&] {
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString nombre = rs->Fields(QStringLiteral("COLUMN_NAME")).Value().textoNoNulo();
            bool fuera = false;
            for (const QString &x : excluidas)
                if (nombre.compare(x, Qt::CaseInsensitive) == 0)
                    fuera = true;
            if (fuera)
                continue;
            if (!resultado.trimmed().isEmpty())
                resultado += u',';
            resultado += ConCorchetes ? QStringLiteral("[") + nombre + QStringLiteral("]") : nombre;
            // Tipos gets its comma by the same rule as the names, which works because it was
            // cleared at the start; otherwise the two lists would no longer line up.
            if (!Tipos.isEmpty())
                Tipos += u',';
            Tipos += QString::number(rs->Fields(QStringLiteral("DATA_TYPE")).Value().CLng());
        }
    });
    // A list cut short by an error is thrown away, because a caller could not tell it from a
    // complete one and would copy only some columns.
    if (!completo) {
        Tipos.clear();
        return QString();
    }
    return resultado;
}

} // namespace ToziCloud
