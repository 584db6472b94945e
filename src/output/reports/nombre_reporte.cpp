/*
 * Works out which report file prints a named document, using TA_REPORTES rows, default file names
 * and the electronic-invoice folders. NombreReporte runs a series of steps whose shared locals
 * carry the choice forward: the row lookups stop at the first hit, while the delivery-note and
 * electronic steps come later and can replace it. File names taken from rows pass through
 * VerificaArchivoReporte, which fills in a default for an empty name and warns the operator when
 * the file is not found. That check rests on RutaArchivoReporte, which turns a configured text
 * into a local path. The order of the steps is therefore the order of precedence.
 */
#include "output/reports/nombre_reporte.h"

#include "db/db_dll.h"
#include "platform/ini.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/errores.h"

#include <optional>
#include <QDir>
#include <QFileInfo>

namespace ModGlobal {

namespace {

// Opens a read-only query with bound values; the recordset is closed by the caller.
bool abrir(ADODB::Recordset &rs, const QString &texto, const QList<Valor> &valores)
{
    QString sql = texto;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, valores);
    // False covers both a recordset that did not open and one without rows, so callers treat the
    // two alike. On true the recordset stands on its first row, which is what texto() reads.
    return rs.State() == ADODB::adStateOpen && !rs.Eof();
}

QString texto(ADODB::Recordset &rs, const char *campo)
{
    return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(campo)).Value()).textoNoNulo();
}

// The four report columns of the TA_REPORTES row of that name, when there is one.
std::optional<ArchivosReporte> filaReportes(const QString &nombre)
{
    ADODB::Recordset rs;
    std::optional<ArchivosReporte> fila;
    // The name is bound as given; the callers trim it. The column order matters, since index 0 to
    // 3 of the result is the copy number used by NombreReporte.
    if (abrir(rs, QStringLiteral("SELECT * FROM TA_REPORTES  with(nolock)  WHERE NOMBRE = ?"),
              {Valor(nombre)}))
        fila = ArchivosReporte{texto(rs, "Archivo"), texto(rs, "Archivo2"), texto(rs, "Archivo3"),
                               texto(rs, "Archivo4")};
    gDB_Dll().CierraRecordset(rs);
    return fila;
}

// The V_TA_CPTE type of that code is a purchase type.
bool esTipoCompras(const QString &codigo)
{
    // A code without a row counts as not being a purchase type.
    ADODB::Recordset rs;
    bool compras = false;
    if (abrir(rs, QStringLiteral("SELECT SISTEMA FROM V_TA_CPTE WHERE CODIGO = ?"),
              {Valor(codigo.trimmed())}))
        compras = texto(rs, "SISTEMA").trimmed().compare(u"Compras", Qt::CaseInsensitive) == 0;
    gDB_Dll().CierraRecordset(rs);
    return compras;
}

// The text before the first "-"; the whole text when it has none.
QString parteTipo(const QString &nombre)
{
    // "FC-A" gives "FC". A name without a hyphen is kept whole here, whereas parteTC in
    // NombreReporte becomes empty in that case.
    const qsizetype guion = nombre.indexOf(u'-');
    return guion < 0 ? nombre : nombre.left(guion);
}

bool terminaEnRpt(const QString &archivo)
{
    return archivo.trimmed().endsWith(QStringLiteral(".RPT"), Qt::CaseInsensitive);
}

QDate fecha(const QString &valor)
{
    const std::optional<QDateTime> f = Regional::leerFecha(valor.trimmed());
    // Throwing, rather than returning an invalid date, keeps a comparison from being made with a
    // date that could not be read.
    if (!f)
        throw ErrorVB(ErroresVB::TypeMismatch, QStringLiteral("No coinciden los tipos"));
    return f->date();
}

// Null and values that cannot be converted count as false, so a flag column has to hold a real
// true value to take effect.
bool verdadero(const Valor &v)
{
    if (v.esNull())
        return false;
    try {
        return v.CBool();
    } catch (const ErrorVB &) {
        return false;
    }
}

} // namespace

// Callers append file names straight to this text, so it has to end in a separator. It may be
// empty, which RutaArchivoReporte checks before joining.
QString CarpetaReportes()
{
    return ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes());
}

QString RutaArchivoReporte(const QString &texto)
{
    QString ruta = texto;
    ruta.remove(u'"');
    ruta.replace(u'\\', u'/');
    ruta = ruta.trimmed();
    // Backslashes are already slashes at this point, so "..\x.rpt" is caught as well as
    // "../x.rpt". Only a whole ".." segment is refused: "a..b.rpt" passes. The test has to come
    // before cleanPath, which would resolve such segments away. An empty result means that there
    // is no usable path.
    if (ruta.isEmpty() || ruta.split(u'/').contains(QStringLiteral("..")))
        return {};
    if (QDir::isRelativePath(ruta)) {
        const QString carpeta = CarpetaReportes();
        if (carpeta.isEmpty())
            return {};
        ruta = carpeta + ruta;
    }
    return Ini::rutaLocal(QDir::cleanPath(ruta));
}

bool ExisteArchivoReporte(const QString &texto)
{
    const QString ruta = RutaArchivoReporte(texto);
    if (ruta.isEmpty())
        return false;
    const QFileInfo info(ruta);
    // A folder of that name does not count, nor does a file the process cannot read.
    return info.isFile() && info.isReadable();
}

// Settles one configured file name in steps that all work on `archivo`: choose a name when none is
// given, try the purchase form, complete a bare name, then check that the file exists. The result
// is a path even when the fallback file is missing too, because the default is not checked again
// after the message.
QString VerificaArchivoReporte(const QString &Archivo, const QString &NombreBase)
{
    TrampaErrores t = TrampaErrores::ignorandoErrores(QStringLiteral("VerificaArchivoReporte"));
    const QString carpeta = CarpetaReportes();
    const QString porDefecto = carpeta + NombreBase + QStringLiteral(".rpt");
    QString archivo = Archivo;
    t.paso([&] {
        // A return inside a step leaves only that step; the ones below still run with whatever
        // `archivo` holds.
        if (!archivo.isEmpty())
            return;
        archivo = porDefecto;
        if (ExisteArchivoReporte(archivo))
            return;
        const qsizetype largo = NombreBase.size();
        int tipo = 0;
        // Recognises a type of two to four characters followed by a hyphen and one letter. "FC-A"
        // has size 4 with the hyphen at index 2, so tipo is 2 and the file tried is "FC.RPT";
        // "OPG-X" gives 3 and "OPG.RPT".
        if (largo >= 4 && largo <= 6 && NombreBase.at(largo - 2) == u'-')
            tipo = int(largo) - 2;
        if (tipo > 0) {
            archivo = carpeta + NombreBase.left(tipo) + QStringLiteral(".RPT");
            // Clearing the name lets the next step try the purchase form for the part before the
            // hyphen.
            if (!ExisteArchivoReporte(archivo))
                archivo.clear();
        } else {
            archivo = esTipoCompras(NombreBase) ? carpeta + QStringLiteral("CpteCompras.RPT") : QString();
        }
    });
    t.paso([&] {
        if (archivo.isEmpty() && esTipoCompras(parteTipo(NombreBase)))
            archivo = carpeta + QStringLiteral("CpteCompras.RPT");
    });
    t.paso([&] {
        // A bare name such as "Ventas" becomes "Ventas.rpt" in the reports folder. A name that
        // already has the extension stays as it is, and a relative one gets the folder later from
        // RutaArchivoReporte.
        if (!terminaEnRpt(archivo))
            archivo = carpeta + archivo + QStringLiteral(".rpt");
    });
    t.paso([&] {
        if (ExisteArchivoReporte(archivo))
            return;
        Dialogos::MsgBox(
            QStringLiteral("No se encuentra el Archivo ") + archivo + QStringLiteral(" (") + NombreBase +
                QStringLiteral(")") + QStringLiteral(" por favor verifique la configuración de Reportes") +
                QStringLiteral("\r\n") + QStringLiteral(" Se tomara en su lugar el formulario ") + porDefecto,
            vbCritical + vbOKOnly, QStringLiteral("Aviso al Operador"));
        archivo = porDefecto;
    });
    return RutaArchivoReporte(archivo);
}

// Returns the file of the first copy and, when Archivos is not null, fills its four entries.
// `elegido` marks that a row was found, and the lookups of steps 7 to 9 give way to it; steps 10
// and 11 do not look at it.
QString NombreReporte(const QString &Nombre, const QString &Usuario, ArchivosReporte *Archivos,
                      const QString &IdComprobante)
{
    Trampa t(QStringLiteral("NombreReporte$"));
    QString resultado, maquina, usuarioWindows, maquinaAjuste, parteTC, base, fechaCpte;
    bool electronico = false;
    // Set only when step 5-6 finds a row and the caller passed Archivos. Step 11 then keeps that
    // choice if no business unit matches the document.
    bool primeraConLista = false;
    bool elegido = false;
    const QString id = IdComprobante.trimmed();

    // 1-2: the workstation and the type code of the name as given.
    t.paso([&] {
        maquina = ToziJix2::NombreMaquina();
        usuarioWindows = ToziJix2::UsuarioWindows();
        maquinaAjuste = maquina.trimmed().toUpper();
    });
    t.paso([&] {
        const qsizetype guion = Nombre.indexOf(u'-');
        // Taken from the name as given, before step 4 shortens it: for "EEFC-E" this is "EEFC",
        // the code the electronic record is looked up by, while base becomes "FC-E".
        parteTC = guion < 0 ? QString() : Nombre.left(guion);
    });
    // 3: the electronic record of the document.
    t.paso([&] {
        ADODB::Recordset rs;
        if (abrir(rs,
                  QStringLiteral("select * from V_MV_CPTE_ELECTRONICOS WHERE TC = ? AND IDCOMPROBANTE = ?"),
                  {Valor(parteTC), Valor(id)})) {
            electronico = true;
            fechaCpte = texto(rs, "Fecha_CPTE");
        }
        gDB_Dll().CierraRecordset(rs);
    });
    // 4: the electronic types print with the reports of their base types.
    t.paso([&] {
        base = Nombre;
        for (const char *e : {"EEFC-E", "EENC-E", "EEND-E"})
            if (Nombre.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
                base = Nombre.mid(2);
    });
    // 5-6: the workstation's own row (or, with a user text, the name's row), each copy by itself.
    t.paso([&] {
        // Only whether Usuario is blank matters; its text is not part of the key. For machine
        // "PC1", Windows user "ana" and base "FC-A" the key is "PC1|ana|FC-A", otherwise just
        // "FC-A".
        const QString clave = Usuario.trimmed().isEmpty() ? maquina + QStringLiteral("|") + usuarioWindows +
                                                                QStringLiteral("|") + base
                                                          : base;
        const std::optional<ArchivosReporte> fila = filaReportes(clave.trimmed());
        if (!fila)
            return;
        elegido = true;
        resultado = VerificaArchivoReporte((*fila)[0], base);
        if (Archivos) {
            // An empty copy column is passed on as empty and so gets the default file of the name,
            // unlike in step 7, where it repeats the previous copy.
            for (int i = 0; i < 4; ++i)
                (*Archivos)[i] = VerificaArchivoReporte((*fila)[i], base);
            primeraConLista = true;
        }
    });
    // 7: the plain row; an empty copy column repeats the copy before.
    t.paso([&] {
        if (elegido)
            return;
        const std::optional<ArchivosReporte> fila = filaReportes(base.trimmed());
        if (!fila)
            return;
        elegido = true;
        resultado = VerificaArchivoReporte((*fila)[0], base);
        if (Archivos) {
            (*Archivos)[0] = VerificaArchivoReporte((*fila)[0], base);
            // Has to run upwards, since an entry may be copied from the one before. Columns "A",
            // empty, "C", empty give the files of A, A, C, C.
            for (int i = 1; i < 4; ++i)
                (*Archivos)[i] = (*fila)[i].trimmed().isEmpty() ? (*Archivos)[i - 1]
                                                                : VerificaArchivoReporte((*fila)[i], base);
        }
    });
    // 8: the settlement of a payment order takes the payment order's row, else the payment's.
    t.paso([&] {
        if (elegido || base.compare(u"LiqOpg", Qt::CaseInsensitive) != 0)
            return;
        std::optional<ArchivosReporte> fila = filaReportes(QStringLiteral("OPG-X"));
        if (!fila)
            fila = filaReportes(QStringLiteral("PG-X"));
        if (!fila)
            return;
        elegido = true;
        // Checked against base, so an empty column falls back to the default of "LiqOpg", not to
        // that of the row that was found.
        resultado = VerificaArchivoReporte((*fila)[0], base);
        if (Archivos)
            for (int i = 0; i < 4; ++i)
                (*Archivos)[i] = VerificaArchivoReporte((*fila)[i], base);
    });
    // 9: no row: the default file of the name.
    t.paso([&] {
        if (elegido)
            return;
        resultado = VerificaArchivoReporte(QString(), base);
        if (Archivos)
            Archivos->fill(resultado);
    });
    // 10: a delivery note of letter R prints with its unit's "RM-R.rpt", or the e-invoice folder's.
    t.paso([&] {
        if (parteTC.trimmed().compare(u"RM", Qt::CaseInsensitive) != 0 ||
            !IdComprobante.endsWith(u'R', Qt::CaseInsensitive))
            return;
        ADODB::Recordset rs;
        QString unidad;
        if (abrir(rs, QStringLiteral("SELECT UNEGOCIO FROM V_MV_CPTE WHERE IDCOMPROBANTE = ? AND TC = 'RM'"),
                  {Valor(IdComprobante)}))
            unidad = texto(rs, "UNEGOCIO").trimmed();
        // The same recordset serves the unit query below, so it is closed before being opened
        // again.
        gDB_Dll().CierraRecordset(rs);
        if (unidad.isEmpty())
            return;
        QString rutaUnidad;
        if (abrir(rs, QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE CODIGO = ?"),
                  {Valor(ToziJix2::CodigoFormateado(unidad, 4))}))
            rutaUnidad = texto(rs, "ruta_reporte").trimmed();
        gDB_Dll().CierraRecordset(rs);
        const QString remito = QStringLiteral("RM-R.rpt");
        if (!rutaUnidad.isEmpty()) {
            const QString archivo = ToziJix2::CarpetaConBarra(rutaUnidad) + remito;
            if (ExisteArchivoReporte(archivo) && Archivos)
                Archivos->fill(RutaArchivoReporte(archivo));
            return;
        }
        const QString formularios = Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed();
        if (formularios.isEmpty())
            return;
        const QString archivo = ToziJix2::CarpetaConBarra(formularios) + remito;
        // A missing form leaves the earlier choice in place without a message, because the file is
        // tested here directly instead of through VerificaArchivoReporte.
        if (!ExisteArchivoReporte(archivo))
            return;
        resultado = RutaArchivoReporte(archivo);
        if (Archivos)
            Archivos->fill(resultado);
    });
    // 11: a document with an electronic record prints with the e-invoice form of its folder.
    if (!electronico)
        return resultado;
    QString inicioQR, carpeta, archivo;
    bool hayCarpeta = false;
    t.paso([&] {
        inicioQR = Cfg(QStringLiteral("FechaInicioeFacQR")).trimmed();
        if (inicioQR.isEmpty())
            inicioQR = QStringLiteral("01/03/2021");
    });
    t.paso([&] {
        bool general = true;
        if (!id.isEmpty()) {
            ADODB::Recordset rs;
            // The first four characters of the document id select the unit: "0001A00000123" looks
            // for "0001".
            if (abrir(rs, QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(PDV) = ?"),
                      {Valor(id.left(4).trimmed())})) {
                const QString ruta = texto(rs, "ruta_reporte").trimmed();
                // The unit's folder needs both the flag and a path. If either is missing,
                // `general` stays true and the configured folders below are tried.
                if (verdadero(rs.Fields(QStringLiteral("usaefc")).Value()) && !ruta.isEmpty()) {
                    carpeta = ruta;
                    hayCarpeta = true;
                    general = false;
                }
            } else if (primeraConLista) {
                general = false;
            }
            gDB_Dll().CierraRecordset(rs);
        }
        if (!general)
            return;
        // The workstation's own setting, such as "PC1_RUTA_FORMULARIOS_EFACTURA", goes before the
        // shared one.
        carpeta = Cfg(maquinaAjuste + QStringLiteral("_RUTA_FORMULARIOS_EFACTURA")).trimmed();
        if (carpeta.isEmpty())
            carpeta = Cfg(QStringLiteral("RUTA_FORMULARIOS_EFACTURA")).trimmed();
        hayCarpeta = !carpeta.isEmpty();
    });
    if (!hayCarpeta)
        return resultado;
    t.paso([&] {
        archivo = ToziJix2::CarpetaConBarra(carpeta) + QStringLiteral("e") + base + QStringLiteral(".RPT");
    });
    t.paso([&] {
        // With base "FC-A", a document dated before the start date uses "eFC-A_SINQR.RPT"; one
        // dated on that day or later keeps "eFC-A.RPT". If either date cannot be read, fecha()
        // throws before the replacement and the name stays without the suffix.
        if (fecha(fechaCpte) < fecha(inicioQR))
            archivo.replace(QStringLiteral(".RPT"), QStringLiteral("_SINQR.RPT"), Qt::CaseInsensitive);
    });
    t.paso([&] {
        // If the e-invoice form does not exist, the operator is told and the default file of base
        // in the reports folder is used, not the file found by the earlier steps.
        resultado = VerificaArchivoReporte(archivo, base);
        if (Archivos)
            Archivos->fill(resultado);
    });
    return resultado;
}

} // namespace ModGlobal
