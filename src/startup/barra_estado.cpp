// The status bar of the main windows.

#include "startup/barra_estado.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace ModGlobal {

namespace {

// The errors of the status-bar control for a missing panel.
constexpr long IndiceFueraDeRango = 35600;
constexpr long ElementoNoEncontrado = 35601;

const QString ClaveServidor = QStringLiteral("SERVER");

// The description of a cash desk in a table of cash desks; empty when there is none or it fails.
QString descripcionCaja(const QString &tabla, const QString &caja)
{
    return gDB_Dll()
        .DatosTabla(tabla, caja, QStringLiteral("Descripcion"), QStringLiteral("IdCajas"), Valor(8),
                    QString(), true, true)
        .textoNoNulo();
}

// The user's name as its TA_USUARIOS row keeps it (the login takes it in any letter case); the name
// given when there is no row.
QString usuarioGuardado(const QString &usuario)
{
    const QString guardado =
        gDB_Dll()
            .DatosTabla(QStringLiteral("TA_USUARIOS"), usuario.trimmed(), QStringLiteral("NOMBRE"),
                        QStringLiteral("NOMBRE"), Valor(8), QString(), false, true)
            .textoNoNulo()
            .trimmed();
    return guardado.isEmpty() ? usuario : guardado;
}

} // namespace

BarraEstado::BarraEstado()
{
    for (const char *clave : {"VERSION", "SERVER", "BASEDEDATOS", "USUARIO", "CAJA", "", "MENSAJE"}) {
        PanelEstado p;
        p.Key = QString::fromLatin1(clave);
        p.Fecha = p.Key.isEmpty();
        if (p.Key == QLatin1String("MENSAJE"))
            p.AutoSize = AjustePanel::Resorte;
        m_paneles << p;
    }
}

PanelEstado &BarraEstado::Panels(int Indice)
{
    if (Indice < 1 || Indice > m_paneles.size())
        throw ErrorVB(IndiceFueraDeRango, QStringLiteral("Index out of bounds"), QStringLiteral("StatusBar"));
    return m_paneles[Indice - 1];
}

PanelEstado &BarraEstado::Panels(const QString &Key)
{
    for (PanelEstado &p : m_paneles)
        if (!p.Key.isEmpty() && p.Key.compare(Key, Qt::CaseInsensitive) == 0)
            return p;
    throw ErrorVB(ElementoNoEncontrado, QStringLiteral("Element not found"), QStringLiteral("StatusBar"));
}

void BarraEstado::quitarPanel(const QString &Key)
{
    m_paneles.removeIf([&](const PanelEstado &p) { return p.Key.compare(Key, Qt::CaseInsensitive) == 0; });
}

QString TextoVersion(const QString &version)
{
    const QStringList partes = version.split(u'.');
    auto parte = [&](int i) {
        return i < partes.size() ? QString::number(partes[i].trimmed().toInt()) : QStringLiteral("0");
    };
    return QStringLiteral("V.") + parte(0) + u'.' + parte(1) + u'.' + parte(2);
}

void ActualizaBarraEstado(BarraEstado &Barra, QString &Mensaje)
{
    // The bar never reports anything: a failing step is skipped and the next one runs.
    TrampaErrores t = TrampaErrores::ignorandoErrores(QStringLiteral("ActualizaBarraEstado"));
    DB_Dll &db = gDB_Dll();
    double ancho = 0;
    bool lleno = false;
    t.paso([&] { ancho = Barra.Width; });
    t.paso([&] { Barra.Panels(QStringLiteral("MENSAJE")).Text = Mensaje; });
    t.paso([&] { lleno = !Barra.Panels(ClaveServidor).Text.isEmpty(); });
    if (!lleno) {
        static constexpr double Partes[] = {0.05, 0.15, 0.15, 0.15, 0.1, 0.1, 0.3};
        for (int i = 0; i < 7; ++i)
            t.paso([&] { Barra.Panels(i + 1).Width = ancho * Partes[i]; });
        t.paso([&] { Barra.Panels(ClaveServidor).Text = QStringLiteral("Srv: ") + db.gServidor; });
        t.paso([&] {
            const QString usuario =
                gUsuarioLogeado.isEmpty() ? db.gUsuario : usuarioGuardado(gUsuarioLogeado);
            Barra.Panels(QStringLiteral("USUARIO")).Text = QStringLiteral("Uid: ") + usuario;
        });
        t.paso([&] {
            // An embedded database is a file: its name in the panel, its whole path in the tip.
            const bool archivo = db.gOpenFlag && db.gCnn().motor() == SqlDialecto::Motor::SQLite;
            PanelEstado &p = Barra.Panels(QStringLiteral("BASEDEDATOS"));
            p.Text = QStringLiteral("Db: ") + (archivo ? QFileInfo(db.gDBName).fileName() : db.gDBName);
            p.ToolTipText = QStringLiteral("Db: ") + db.gDBName;
        });
        t.paso([&] {
            if (gCaja.isEmpty())
                gCaja = QStringLiteral("1");
        });
        QString descripcion;
        t.paso([&] { descripcion = descripcionCaja(QStringLiteral("@Admin_V_TA_Cajas"), gCaja); });
        t.paso([&] {
            if (!descripcion.trimmed().isEmpty())
                return;
            // The table itself, never its shared synonym.
            const ADODB::Sentencia alta{
                QStringLiteral("INSERT INTO V_TA_Cajas (IDCAJAS, DESCRIPCION) VALUES (?, ?)"),
                {Valor(ToziJix2::CodigoFormateado(gCaja.trimmed())), Valor(QStringLiteral("CAJA ") + gCaja)}};
            long filas = 0;
            db.EjecutaSentencia(alta, filas);
        });
        t.paso([&] {
            Barra.Panels(QStringLiteral("CAJA")).Text =
                gCaja + u' ' + descripcionCaja(QStringLiteral("V_TA_Cajas"), gCaja);
        });
        t.paso([&] {
            Barra.Panels(QStringLiteral("VERSION")).Text =
                TextoVersion(QCoreApplication::applicationVersion());
        });
        for (const char *clave : {"SERVER", "USUARIO", "CAJA"})
            t.paso([&] {
                PanelEstado &p = Barra.Panels(QString::fromLatin1(clave));
                p.ToolTipText = p.Text;
            });
    }
    if (Barra.alCambiar)
        Barra.alCambiar();
}

} // namespace ModGlobal
