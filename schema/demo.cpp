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
    // The account a sales document takes for a typed document number that no customer has.
    {"CUENTACONSUNMIDORFINAL", "C000"},
    // The warehouse and the stock motive a sales document moves its stock with when it is saved.
    {"DEPOSITODEFAULT", "1"},
    {"MOTIVOSTOCKDEFAULT", "VTA"},
    // Focus colours of text boxes (back: pale blue; letters: black).
    {"CFONDO", "16774118"},
    {"CLETRA", "0"},
    // Price class 1 for every customer that names none.
    {"ClaseDePrecioDefault", "1"},
    {"NOM_PCLASE1", "LISTA GENERAL"},
    // The sales motive of a document whose customer names none.
    {"MotivoVadozaDefault", "1"},
};

// The customers' data the sales header takes: VAT conditions, document types, provinces and the
// cash sale condition; the two customers of the documents below with their address, VAT condition
// and CUIT, the final consumer, and a blocked customer the sales form refuses.
const char *const ClientesDemo = R"(
INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   1', 'RESPONSABLE INSCRIPTO');
INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   3', 'CONSUMIDOR FINAL');
INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   5', 'RESPONSABLE MONOTRIBUTO');
INSERT INTO TA_CONDIVA (CODIGO, DESCRIPCION) VALUES ('   7', 'EXENTO');
INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('  80', 'CUIT');
INSERT INTO TA_TIPODOCUMENTO (CODIGO, DESCRIPCION) VALUES ('  96', 'DNI');
INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   1', 'BUENOS AIRES');
INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('   2', 'CIUDAD DE BUENOS AIRES');
INSERT INTO TA_ESTADOS (CODIGO, DESCRIPCION) VALUES ('  21', 'SANTA FE');
INSERT INTO V_TA_MotivoVta (IdMotivoVta, DESCRIPCION) VALUES ('   1', 'VENTAS GENERALES');
INSERT INTO V_TA_Cpra_Vta (IDCOND_CPRA_VTA, DESCRIPCION, CantidadDias, HabilitadoPara)
  VALUES ('   1', 'CONTADO', 0, 'VC');
UPDATE VT_CLIENTES SET NUMERO_DOCUMENTO = '30-70123456-8' WHERE CODIGO = 'C001';
UPDATE VT_CLIENTES SET NUMERO_DOCUMENTO = '20-33444555-1' WHERE CODIGO = 'C002';
INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, CONTACTO) VALUES ('C000', 'CONSUMIDOR FINAL', NULL);
INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, CONTACTO, NUMERO_DOCUMENTO)
  VALUES ('C003', 'DISTRIBUIDORA DEL SUR', 'Carlos Diaz', '30-70987654-2');
UPDATE MA_CUENTASADIC SET Calle = 'BV. OROÑO', Numero = '1450', Localidad = 'ROSARIO', CPostal = '2000',
  Provincia = '  21', Telefono = '0341-4251234', Documento_Tipo = '  80', Numero_Documento = '30-70123456-8',
  Iva = '   1', IDCOND_CPRA_VTA = '   1' WHERE CODIGO = 'C001';
UPDATE MA_CUENTASADIC SET Calle = 'SAN MARTIN', Numero = '820', Localidad = 'LA PLATA', CPostal = '1900',
  Provincia = '   1', Telefono = '0221-4223344', Documento_Tipo = '  80', Numero_Documento = '20-33444555-1',
  Iva = '   5', IDCOND_CPRA_VTA = '   1', LugarEntrega = 'DEPOSITO CALLE 7 Nº 1020' WHERE CODIGO = 'C002';
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, Documento_Tipo, Iva, IDCOND_CPRA_VTA)
  VALUES ('C000', 'CENTRO', '  96', '   3', '   1');
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, Calle, Numero, Localidad, CPostal, Provincia, Documento_Tipo,
  Numero_Documento, Iva, IDCOND_CPRA_VTA, BLOQUEO)
  VALUES ('C003', 'SUR', 'AV. MITRE', '300', 'AVELLANEDA', '1870', '   1', '  80', '30-70987654-2', '   1', '   1', 'S');
)";

// The company's warehouse and the stock motive of its sales, which a saved document needs.
const char *const StockDemo = R"(
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('1', 'DEPOSITO CENTRAL');
INSERT INTO V_TA_MotivoStock (IdMotivoStock, DESCRIPCION) VALUES ('VTA', 'VENTAS');
)";

// The sales document types the sales form offers, numbered in point of sale 0001: invoice, credit
// and debit notes, delivery note, order note, quote and equipment reception, with their letters and
// books with numbers left to issue whose number the operator does not change. The books are found
// by their point of sale in A_SUC_DEFAULT whatever the letter, so the X-letter types carry it too.
const char *const TiposDeComprobanteDemo = R"(
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, B_SUC_DEFAULT)
  VALUES ('FC', 1, 'Factura', 'ventas', 'D', 'AB', 1, 1);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, B_SUC_DEFAULT)
  VALUES ('NC', 1, 'Nota de Crédito', 'ventas', 'H', 'AB', 1, 1);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, B_SUC_DEFAULT)
  VALUES ('ND', 1, 'Nota de Débito', 'ventas', 'D', 'AB', 1, 1);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, X_SUC_DEFAULT)
  VALUES ('RM', 1, 'Remito', 'ventas', NULL, 'X', 1, 1);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, X_SUC_DEFAULT)
  VALUES ('NP', 1, 'Nota de Pedido', 'ventas', NULL, 'X', 1, 1);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, X_SUC_DEFAULT)
  VALUES ('PR', 1, 'Presupuesto', 'ventas', NULL, 'X', 1, 1);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, SISTEMA, DEBEHABER, LETRAS, A_SUC_DEFAULT, X_SUC_DEFAULT)
  VALUES ('REC', 1, 'Recepción de Equipo', 'ventas', NULL, 'X', 1, 1);
UPDATE V_TA_CPTE SET A_NRO_HASTA = 99999999, B_NRO_HASTA = 99999999, X_NRO_HASTA = 99999999,
  ModificaNumeracion = 'NO';
-- The X books go on after the demo documents already issued.
UPDATE V_TA_CPTE SET X_ULTIMO_NRO = (SELECT COALESCE(MAX(CAST(c.NUMERO AS int)), 0) + 1 FROM V_MV_CPTE c
  WHERE c.TC = V_TA_CPTE.CODIGO AND c.LETRA = 'X') WHERE LETRAS = 'X';
)";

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

// A few documents of the repair flow, so the viewer lists something: the local currency and the
// dollar, two customers with their zones, the status catalogue, two receptions (one with its damage
// analysis made from a template), the quote and the work order of the first one, a finished work
// order and its delivery note, and an annulled quote; lines, tasks and notes for the text search,
// status movements for the work orders' last status; the equipment of the first reception and the
// quantities and amounts of the first quote's and work order's lines for the detail. Identifiers:
// point of sale 0001, eight-digit number, letter X.
const char *const DocumentosDemo = R"(
INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, CONTACTO) VALUES ('C001', 'TALLER EL RAYO', 'Juan Perez');
INSERT INTO VT_CLIENTES (CODIGO, RAZON_SOCIAL, CONTACTO) VALUES ('C002', 'FERRETERIA SAN MARTIN', 'Ana Gomez');
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C001', 'NORTE');
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA) VALUES ('C002', 'CENTRO');
INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   1', 'PESOS');
INSERT INTO TA_MONEDAS (CODIGO, DESCRIPCION) VALUES ('   2', 'DOLARES');
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES ('   1', 'INGRESADO', 'P', 65535);
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES ('   2', 'EN REPARACION', 'A', 16744448);
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES ('   3', 'FINALIZADO', 'F', 49152);
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo, Color) VALUES ('   4', 'ENTREGADO', 'T', NULL);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio)
  VALUES ('DATOS', 'TEMPLATE_ANALISIS_1_DAÑOS_GENERALES', 'Daños generales', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2024', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, PoliticaNegocio) VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2099', 0);

INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, OBSERVACIONES, NROORDENDETRABAJO, PRVENTA, IMPORTE, IMPORTE_S_IVA)
  VALUES ('REC', '000100000001X', 0, '0001', '00000001', 'X', '2024-03-04 09:30:00', 'C001', 'TALLER EL RAYO', '   1',
  'Notebook que no enciende', 'Trae cargador', '000100000001X', '000100000001X', 0, 0);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, IMPORTE, IMPORTE_S_IVA)
  VALUES ('REC', '000100000002X', 0, '0001', '00000002', 'X', '2024-03-11 16:00:00', 'C002', 'FERRETERIA SAN MARTIN',
  '   1', 'Amoladora con ruido', 0, 0);
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION)
  VALUES ('REC', '000100000001X', 0, 'NB-15', 'Notebook 15 pulgadas');
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION)
  VALUES ('REC', '000100000002X', 0, 'AM-115', 'Amoladora angular 115 mm');
INSERT INTO V_MV_CPTE_ANALISIS (TC, IdComprobante, id_analisisdanos, fecha_analisisdanos)
  SELECT 'REC', '000100000001X', ID, '2024-03-05 10:00:00' FROM TA_CONFIGURACION
  WHERE CLAVE = 'TEMPLATE_ANALISIS_1_DAÑOS_GENERALES';

INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, IMPORTE, IMPORTE_S_IVA, APROBADO, TCORIGEN, COMPROBANTEORIGEN)
  VALUES ('PR', '000100000001X', 0, '0001', '00000001', 'X', '2024-03-06 11:00:00', 'C001', 'TALLER EL RAYO', '   1',
  'Cambio de placa madre', 121000, 100000, 1, 'REC', '000100000001X');
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION)
  VALUES ('PR', '000100000001X', 0, 'PM-NB15', 'Placa madre notebook 15');
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, IMPORTE, IMPORTE_S_IVA, TCORIGEN, COMPROBANTEORIGEN)
  VALUES ('OT', '000100000001X', 0, '0001', '00000001', 'X', '2024-03-07 08:45:00', 'C001', 'TALLER EL RAYO', '   1',
  'Reparación de notebook', 121000, 100000, 'REC', '000100000001X');
INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION)
  VALUES ('OT', '000100000001X', 0, 'DIAG', 'Diagnóstico de placa');
INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION)
  VALUES ('OT', '000100000001X', 0, 'CAMB', 'Cambio de placa madre');
INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, FECHAHORA, USUARIO, CUENTA,
  OBSERVACIONES, SECUENCIA)
  VALUES (1, '   1', 'OT', '000100000001X', '', '   1', '07/03/24 08:45', 'ADMIN', 'C001', 'INGRESADO', 2);
INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, FECHAHORA, USUARIO, CUENTA,
  OBSERVACIONES, SECUENCIA)
  VALUES (2, '   1', 'OT', '000100000001X', '', '   2', '08/03/24 10:15', 'ADMIN', 'C001', 'Esperando placa madre', 2);

INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, IMPORTE, IMPORTE_S_IVA, FINALIZADA, FECHAFINALIZACION)
  VALUES ('OT', '000100000002X', 0, '0001', '00000002', 'X', '2024-02-20 09:00:00', 'C002', 'FERRETERIA SAN MARTIN',
  '   1', 'Service de taladro', 24200, 20000, 1, '2024-02-22 17:30:00');
INSERT INTO V_MV_CPTETAREAS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDTAREA, DESCRIPCION)
  VALUES ('OT', '000100000002X', 0, 'SERV', 'Service completo de taladro');
INSERT INTO V_MV_STATUS (NROMOV, UNEGOCIO, TC, IDCOMPROBANTE, IDTAREA, IDESTADO, FECHAHORA, USUARIO, CUENTA,
  OBSERVACIONES, SECUENCIA)
  VALUES (3, '   1', 'OT', '000100000002X', '', '   3', '22/02/24 17:30', 'ADMIN', 'C002', 'FINALIZADO', 2);
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, OBSERVACIONES, IMPORTE, IMPORTE_S_IVA, TCORIGEN, COMPROBANTEORIGEN)
  VALUES ('RM', '000100000001X', 0, '0001', '00000001', 'X', '2024-02-23 12:00:00', 'C002', 'FERRETERIA SAN MARTIN',
  '   1', 'Entrega de taladro', 'Retira el cliente', 24200, 20000, 'OT', '000100000002X');
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION)
  VALUES ('RM', '000100000001X', 0, 'TAL-13', 'Taladro percutor 13 mm');
INSERT INTO V_MV_CPTE_OBSERV (TC, IDCOMPROBANTE, IDCOMPLEMENTO, OBSERVACION)
  VALUES ('RM', '000100000001X', 0, 'Se entrega con garantía de 90 días');

INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, FECHA, CUENTA, NOMBRE, IdVendedor,
  COMENTARIOS, IMPORTE, IMPORTE_S_IVA, ANULADA)
  VALUES ('PR', '000100000002X', 0, '0001', '00000002', 'X', '2024-03-12 10:00:00', 'C002', 'FERRETERIA SAN MARTIN',
  '   1', 'Cambio de carbones', 18150, 15000, 1);

INSERT INTO V_TA_TipoArticulo (IDTIPO, DESCRIPCION) VALUES ('   1', 'HP');
INSERT INTO V_MA_MANTENIMIENTOS (CODIGO, DESCRIPCION, serie, modelo, idtipo)
  VALUES ('EQ-0001', 'Notebook 15 pulgadas', 'CND1234XYZ', 'Pavilion 15', '   1');
UPDATE V_MV_CPTE SET CODIGOMANT = 'EQ-0001' WHERE TC = 'REC' AND IDCOMPROBANTE = '000100000001X';
UPDATE V_MV_CPTEINSUMOS SET IdUnidad = 'UN', Cantidad = 1, Importe = 121000, Importe_S_IVA = 100000, Costo = 70000,
  IdDeposito = '   1' WHERE TC IN ('PR', 'OT') AND IDCOMPROBANTE = '000100000001X';
UPDATE V_MV_CPTETAREAS SET Horas = 2, ValorHora = 12100, valorHora_S_Iva = 10000 WHERE TC = 'OT';
)";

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
    cn.Execute(QString::fromUtf8(DocumentosDemo));
    cn.Execute(QString::fromUtf8(ClientesDemo));
    cn.Execute(QString::fromUtf8(StockDemo));
    cn.Execute(QString::fromUtf8(TiposDeComprobanteDemo));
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
