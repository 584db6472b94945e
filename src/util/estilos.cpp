#include "util/estilos.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "util/controles.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <QCoreApplication>
#include <QIcon>
#include <QStyle>
#include <QWidget>
#include <utility>

namespace ModGlobal {

namespace {

// The ten control types that take the configured font.
bool tomaFuente(const QString &tipo)
{
    static const QStringList tipos = {
        QStringLiteral("CommandButton"), QStringLiteral("Label"),        QStringLiteral("TextBox"),
        QStringLiteral("CheckBox"),      QStringLiteral("OptionButton"), QStringLiteral("ComboBox"),
        QStringLiteral("ListBox"),       QStringLiteral("SSTab"),        QStringLiteral("ListView"),
        QStringLiteral("MSFlexGrid"),
    };
    return tipos.contains(tipo, Qt::CaseInsensitive);
}

// The flat look: text boxes (single-line border, flat), combo boxes and buttons (flat).
bool tomaAspectoPlano(const QString &tipo)
{
    return tipo.compare(u"TextBox", Qt::CaseInsensitive) == 0 ||
           tipo.compare(u"ComboBox", Qt::CaseInsensitive) == 0 ||
           tipo.compare(u"CommandButton", Qt::CaseInsensitive) == 0;
}

bool esBarraDeComandos(const QString &tipo)
{
    return tipo.compare(u"UtilJixBar", Qt::CaseInsensitive) == 0 ||
           tipo.compare(u"UtilJix", Qt::CaseInsensitive) == 0;
}

struct Colores {
    const char *fondo;       // windows and frames
    const char *campo;       // text and list fields
    const char *borde;       // field and button borders
    const char *acento;      // selection, focus, hover
    const char *texto;       // text on fondo
    const char *botonArriba; // button gradient
    const char *botonAbajo;
};

QString hojaDe(const Colores &c)
{
    QString h = QStringLiteral(
        "QWidget { background-color: %1; color: %5; }\n"
        "QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QListView, QTreeView, QTableView {"
        " background-color: %2; color: %5; selection-background-color: %4; selection-color: white; }\n"
        "QLineEdit, QTextEdit, QPlainTextEdit, QComboBox { border: 1px solid %3; border-radius: 2px; "
        "padding: 1px 3px; }\n"
        "QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border: 1px solid %4; }\n"
        "QPushButton { border: 1px solid %3; border-radius: 3px; padding: 3px 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %6, stop:1 %7); }\n"
        "QPushButton:hover { border-color: %4; }\n"
        "QPushButton:pressed { background: %7; }\n"
        "QPushButton:disabled, QLineEdit:disabled, QComboBox:disabled { color: gray; }\n"
        "QGroupBox { border: 1px solid %3; border-radius: 3px; margin-top: 1.2em; }\n"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }\n"
        "QTabWidget::pane { border: 1px solid %3; }\n"
        "QTabBar::tab { background: %6; border: 1px solid %3; padding: 3px 10px; }\n"
        "QTabBar::tab:selected { background: %2; border-bottom-color: %2; }\n"
        "QHeaderView::section { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %6, stop:1 %7);"
        " border: 1px solid %3; padding: 2px 4px; }\n"
        "*[plano=\"true\"] { border-radius: 0px; }\n"
        "QPushButton[plano=\"true\"] { background: %6; }\n"
        "QPushButton[plano=\"true\"]:hover { background: %2; }\n"
        "QPushButton[compacto=\"true\"] { padding: 3px 2px; }\n");
    return h.arg(QLatin1String(c.fondo), QLatin1String(c.campo), QLatin1String(c.borde),
                 QLatin1String(c.acento), QLatin1String(c.texto), QLatin1String(c.botonArriba),
                 QLatin1String(c.botonAbajo));
}

constexpr const char *GanchoTemaBarra = "ModGlobal::temaBarra";
// The command bar's own theme, installed by controls_ui (ControlsUi::instalar).
KD_GLOBAL(TemaBarra, g_temaBarra);
KD_GANCHO(GanchoTemaBarra, [] { return bool(g_temaBarra); });

void temaBarraPorDefecto(QWidget *barra, int tema)
{
    barra->setProperty("Theme", tema);
    if (barra->metaObject()->indexOfMethod("ApplyColorStyle(int)") >= 0)
        QMetaObject::invokeMethod(barra, "ApplyColorStyle", Qt::DirectConnection, Q_ARG(int, tema));
}

QString leerAjuste(const QString &usuario, const QString &base, const QString &clave,
                   const QString &porDefecto)
{
    return Ini::leer(QString::fromUtf16(ArchivoIniEstilos), SeccionEstilo(usuario, base, clave), clave,
                     porDefecto);
}

} // namespace

QString SeccionEstilo(const QString &usuarioWindows, const QString &baseDatos, const QString &clave)
{
    return usuarioWindows.toUpper() + u'_' + baseDatos.toUpper() + clave;
}

ConfigEstilo LeeConfigEstilo(const QString &usuarioWindows, const QString &baseDatos)
{
    ConfigEstilo c;
    c.fuente =
        leerAjuste(usuarioWindows, baseDatos, QStringLiteral("Font"), QStringLiteral("Segoe UI")).trimmed();
    c.tamano = Valor::Val(
        leerAjuste(usuarioWindows, baseDatos, QStringLiteral("FontSize"), QStringLiteral("9")).trimmed());
    try {
        c.estilo = Valor(Valor::Val(leerAjuste(usuarioWindows, baseDatos, QStringLiteral("Styles"),
                                               QStringLiteral("4"))))
                       .CInt();
    } catch (const ErrorVB &) {
        // A number beyond 16 bits: the style stays the default.
    }
    return c;
}

Skin SkinDeEstilo(int estilo)
{
    static const Colores vista{"#eef2f7", "#ffffff", "#a0b4cc", "#3399ff", "#1e1e1e", "#fbfdff", "#dbe6f3"};
    static const Colores luna{"#ece9d8", "#ffffff", "#7f9db9", "#316ac5", "#000000", "#fdfdfb", "#d6d0b8"};
    static const Colores royale{"#eef0f5", "#ffffff", "#8d99b6", "#335ea8", "#000000", "#ffffff", "#c9d1e4"};
    static const Colores itunes{"#e6e6e6", "#fafafa", "#9a9a9a", "#5a84c4", "#222222", "#f6f6f6", "#c8c8c8"};
    static const Colores office{"#dfe9f5", "#ffffff", "#8db2e3", "#ffbd69", "#15428b", "#f2f7fd", "#c4ddff"};
    switch (estilo) {
    case 1:
        return {QStringLiteral("Styles/Vista.cjstyles"), {}, QStringLiteral("Vista"), hojaDe(vista)};
    case 2:
        return {QStringLiteral("Styles/WinXP.Luna.cjstyles"), {}, QStringLiteral("Luna"), hojaDe(luna)};
    case 3:
        return {QStringLiteral("Styles/WinXP.Royale.cjstyles"), {}, QStringLiteral("Royale"), hojaDe(royale)};
    case 4:
        return {QStringLiteral("Styles/iTunes"), QStringLiteral("Normalitunes.ini"), QStringLiteral("iTunes"),
                hojaDe(itunes)};
    default:
        return {
            QStringLiteral("Styles/Office2007.cjstyles"), {}, QStringLiteral("Office2007"), hojaDe(office)};
    }
}

void AplicaEstiloFormulario(QWidget *formulario, bool plano)
{
    if (!formulario)
        return;
    const ConfigEstilo config = LeeConfigEstilo(ToziJix2::UsuarioWindows(), gDB_Dll().gDBName);
    const Skin skin = SkinDeEstilo(config.estilo);
    const int tema = TemaDeEstilo(config.estilo);
    formulario->setStyleSheet(skin.hoja);
    formulario->setProperty("Skin", skin.nombre);

    const QList<QWidget *> controles = Controles::ControlesDe(formulario);
    const bool conservaControles =
        formulario->objectName().compare(u"FRMMdi", Qt::CaseInsensitive) == 0 ||
        ToziJix2::NombreEjecutable().compare(u"v_ta_config", Qt::CaseInsensitive) == 0;
    if (!conservaControles) {
        for (QWidget *control : controles) {
            const QString tipo = Controles::TipoDeControl(control);
            if (tomaFuente(tipo)) {
                QFont f = control->font();
                if (f.family().compare(u"Marlett", Qt::CaseInsensitive) != 0 && f.pointSizeF() <= 12) {
                    f.setFamily(config.fuente);
                    if (config.tamano > 0)
                        f.setPointSizeF(config.tamano);
                    control->setFont(f);
                }
            }
            if (plano && tomaAspectoPlano(tipo)) {
                control->setProperty("plano", true);
                control->style()->unpolish(control);
                control->style()->polish(control);
            }
        }
    }
    for (QWidget *control : controles) {
        if (!esBarraDeComandos(Controles::TipoDeControl(control)))
            continue;
        if (g_temaBarra) {
            g_temaBarra(control, tema);
        } else {
            EstadoGlobal::faltaGancho(GanchoTemaBarra);
            temaBarraPorDefecto(control, tema);
        }
    }
}

TemaBarra fijarTemaBarra(TemaBarra aplicar)
{
    return std::exchange(g_temaBarra, std::move(aplicar));
}

void AplicaIconoFormulario(QWidget *formulario)
{
    if (!formulario)
        return;
    QIcon icono(QStringLiteral(":/ICONVORLANE"));
    if (icono.isNull() || icono.availableSizes().isEmpty())
        icono = QIcon(QStringLiteral("vorlane.ico"));
    if (!icono.isNull() && !icono.availableSizes().isEmpty())
        formulario->setWindowIcon(icono);
    QCoreApplication::processEvents();
}

} // namespace ModGlobal
