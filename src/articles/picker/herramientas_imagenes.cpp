#include "articles/picker/herramientas_imagenes.h"

#include "articles/pictures/rt_imgthumbs.h"
#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/secretos/secretos.h"
#include "startup/configuracion.h"

#include <optional>

namespace ConsArticulos {

namespace {

const QString ClaveAjusteAsignacion = QStringLiteral("ClaveAsignacionImagenes");
const QString PrefijoHashAsignacion = QStringLiteral("pbkdf2-sha256$");
const QString CarpetaImagenesDefecto = QStringLiteral("Imagenes\\ImagenesWeb\\");

// The form of the password that is hashed and compared: trimmed, in capitals.
QString formaClaveAsignacion(const QString &clave)
{
    return clave.trimmed().toUpper();
}

KD_GLOBAL(std::optional<InstalacionHerramientas>, g_instalacionHerramientas);
constexpr const char *GanchoInstalacionHerramientas = "ConsArticulos::instalacionHerramientas";
KD_GANCHO(GanchoInstalacionHerramientas, [] { return g_instalacionHerramientas.has_value(); });

Lanzamiento lanzamiento(const QString &programa, const char *clave, const QString &codigo)
{
    return {QStringLiteral("SHELL:") + programa.trimmed(), QString::fromLatin1(clave) + codigo.trimmed()};
}

} // namespace

QString HashClaveAsignacion(const QString &clave)
{
    return Secretos::hashClave(formaClaveAsignacion(clave));
}

QString ClaveAsignacionGuardada()
{
    const QString valor = ModGlobal::Cfg(ClaveAjusteAsignacion).trimmed();
    if (valor.isEmpty() || valor.startsWith(PrefijoHashAsignacion))
        return valor;
    const QString hash = HashClaveAsignacion(valor);
    ModGlobal::GrabaDfg(ClaveAjusteAsignacion, Valor(hash));
    return hash;
}

bool ClaveAsignacionCorrecta(const QString &guardada, const QString &entrada)
{
    const QString g = guardada.trimmed();
    if (!g.startsWith(PrefijoHashAsignacion))
        return false;
    return Secretos::verificarClave(formaClaveAsignacion(entrada), g);
}

QString CarpetaImagenesHerramientas()
{
    QString carpeta = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed();
    if (carpeta.isEmpty()) {
        ModGlobal::GrabaDfg(QStringLiteral("RutaImagenes"), Valor(CarpetaImagenesDefecto), QString(), false,
                            QStringLiteral("DATOS"), true, false);
        carpeta = ModGlobal::Cfg(QStringLiteral("RutaImagenes")).trimmed();
    }
    return carpeta;
}

QString ArchivoDeCarpeta(const QString &carpeta, const QString &archivo)
{
    const qsizetype punto = archivo.lastIndexOf(u'.');
    if (!Rt_ImgThumbs::NombreAdmitido(punto < 0 ? archivo : archivo.left(punto)) ||
        archivo != archivo.trimmed())
        return QString();
    QString base = Rt_ImgThumbs::ResuelveRuta(carpeta);
    if (base.isEmpty())
        return QString();
    if (!base.endsWith(u'/'))
        base += u'/';
    return base + archivo;
}

void RegistraImagenArticulo(const Valor &idArticulo, const QString &rutaImagen)
{
    gDB_Dll().gCnn().Execute(
        QStringLiteral("UPDATE V_MA_ARTICULOS SET RutaImagen = ?, Imagen = NULL, desdetrigger = 1 "
                       "WHERE IdArticulo = ?"),
        {Valor(rutaImagen), idArticulo});
}

void fijarInstalacionHerramientas(const InstalacionHerramientas &instalacion)
{
    g_instalacionHerramientas = instalacion;
}

InstalacionHerramientas instalacionHerramientas()
{
    if (!g_instalacionHerramientas) {
        EstadoGlobal::faltaGancho(GanchoInstalacionHerramientas);
        return {};
    }
    return *g_instalacionHerramientas;
}

Lanzamiento LanzamientoFichaStock(const QString &codigo)
{
    return lanzamiento(instalacionHerramientas().programaFichaStock, "@IDARTICULO=", codigo);
}

Lanzamiento LanzamientoMaestroArticulos(const QString &codigo)
{
    return lanzamiento(instalacionHerramientas().programaMaestroArticulos, "@IdArticulo=", codigo);
}

} // namespace ConsArticulos
