#include "recorrido/programa_prueba.h"
#include "sales/formulario/barra_documento_ventana.h"
#include "sales/formulario/frmmvvadoza_encabezado.h"
#include "sales/formulario/frmmvvadoza_lineas.h"
#include "sales/formulario/frmmvvadoza_marco.h"
#include "sales/formulario/frmmvvadoza_menus.h"

#include "db/modglobal_sesion.h"
#include "document/grilla/area_lineas_vista.h"
#include "document/grilla/columnas_grilla.h"
#include "output/fiscal/estacion_fiscal.h"
#include "payments/cuotas_tarjeta.h"
#include "payments/frmcuotas.h"
#include "platform/agencia_local.h"
#include "platform/estado_global.h"
#include "platform/ini.h"
#include "platform/tozijix2.h"
#include "sales/formulario/frmmvvadozatotales.h"
#include "schema/demo.h"
#include "schema/esquema.h"
#include "support/esquema_prueba.h"
#include "viewer/frmfcrmpendientes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

namespace recorrido {

namespace {

// The administrator's password of the demo company of the road tests.
const char *const ClaveAdmin = "clave-recorrido";

struct FinDelPrograma : ModGlobal::InterrupcionDePrograma {};

// A new database for the test: a copy of the run's template of that start, or an empty one.
std::unique_ptr<prueba::BaseDePrueba> baseDePartida(ProgramaEnDemo::Partida partida)
{
    switch (partida) {
    case ProgramaEnDemo::Partida::Demo:
        // The demo company as the program makes it on a new database, its administrator with the
        // road tests' password. Its dates are relative to the day it was made, the day of the run.
        return prueba::copiaConEsquema(QStringLiteral("empresa-demo"), [](ADODB::Connection &cn) {
            const Esquema::Resultado r = Esquema::aplicar(cn);
            if (!r.ok)
                throw std::runtime_error(r.mensaje.toStdString());
            Demo::crearEmpresaDemo(cn, QStringLiteral("ADMIN"), QString::fromLatin1(ClaveAdmin));
        });
    case ProgramaEnDemo::Partida::Aplicada:
        return prueba::baseAplicada();
    case ProgramaEnDemo::Partida::Vacia:
        break;
    }
    return std::make_unique<prueba::BaseDePrueba>();
}

} // namespace

void ProgramaEnDemo::prepararPlantillaDemo()
{
    baseDePartida(Partida::Demo);
}

void ProgramaEnDemo::SetUp()
{
    m_terminador = Programa::fijarTerminador([this] {
        ++terminaciones;
        throw FinDelPrograma{};
    });
    ASSERT_NO_THROW(base = baseDePartida(partida()));
    {
        ADODB::Connection cn;
        cn.Open(base->cadena());
        // The run's template was made by whichever test process came first: its demo signs with
        // that process's simulated agency. The copy is this process's own demo, as the program makes
        // it for the user who starts it.
        if (partida() == Partida::Demo)
            for (const auto &[clave, ruta] :
                 {std::pair{"RUTA_CRT", AgenciaLocal::certificadoFirmante()},
                  std::pair{"RUTA_ARCHIVOPRIVADA", AgenciaLocal::clavePrivadaFirmante()},
                  std::pair{"RUTACERTIFICADOAUTCERTIFICANTEFE", AgenciaLocal::autoridad()}})
                cn.Execute(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ? WHERE GRUPO = 'DATOS' AND "
                                          "UPPER(CLAVE) = ?"),
                           {Valor(ruta), Valor(QString::fromLatin1(clave))});
        llenarBase(cn);
    }
    // The user's password where the road reads it, and the administrator's of a new company.
    qputenv("KD_CLAVE", ClaveAdmin);
    qputenv("KD_DEMO_CLAVE", ClaveAdmin);
    ASSERT_TRUE(Inicio::instalarGanchos());
}

void ProgramaEnDemo::llenarBase(ADODB::Connection &)
{
}

void ProgramaEnDemo::TearDown()
{
    ventana.reset();
    m_lectura.reset();
    qunsetenv("KD_CLAVE");
    qunsetenv("KD_DEMO_CLAVE");
    // The program's connections close before the database of the test goes.
    EstadoGlobal::reiniciarTodo();
    Programa::fijarTerminador(std::move(m_terminador));
    base.reset();
}

void ProgramaEnDemo::puestoFiscal(const QString &carpeta, const QString &modelo)
{
    Ini::fijarCarpetaPrograma(carpeta);
    const QString error = modelo.isEmpty() ? Rt_PrnFiscal::PreparaPuestoDemostracion()
                                           : Rt_PrnFiscal::PreparaPuestoDemostracion(modelo);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

FrmMvVadoza &ProgramaEnDemo::abrirVentas(const QString &linea)
{
    const Inicio::Preparacion p =
        Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;") + linea, base->cadena() + clavesConexion);
    if (!p.error.isEmpty() || p.cancelado)
        throw std::runtime_error("no se preparó la base: " + p.error.toStdString());
    ventana = Inicio::abrirVentana(Inicio::Ventana::Ventas, p.linea);
    auto *f = Vadoza::formularioDe(ventana.get());
    if (!f)
        throw std::runtime_error("la primera ventana no es el formulario de ventas");
    esperar(50);
    return *f;
}

QWidget &ProgramaEnDemo::abrirVisor()
{
    const Inicio::Preparacion p =
        Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena() + clavesConexion);
    if (!p.error.isEmpty() || p.cancelado)
        throw std::runtime_error("no se preparó la base: " + p.error.toStdString());
    ventana = Inicio::abrirVentana(Inicio::Ventana::Visor, p.linea);
    if (!ventana)
        throw std::runtime_error("no se abrió el visor");
    esperar(50);
    return *ventana;
}

FrmFCRmPendientes &ProgramaEnDemo::abrirVisorActivo()
{
    auto *v = dynamic_cast<FrmFCRmPendientes *>(&abrirVisor());
    if (!v)
        throw std::runtime_error("la primera ventana no es el visor");
    v->show();
    v->activateWindow();
    QApplication::setActiveWindow(v);
    esperar(20);
    return *v;
}

QWidget &ProgramaEnDemo::abrirRomaneo(const QString &linea)
{
    return abrirEstacion(Inicio::Ventana::Romaneo, linea);
}

QWidget &ProgramaEnDemo::abrirEmpaque(const QString &linea)
{
    return abrirEstacion(Inicio::Ventana::Empaque, linea);
}

QWidget &ProgramaEnDemo::abrirEstacion(Inicio::Ventana cual, const QString &linea)
{
    const Inicio::Preparacion p =
        Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;") + linea, base->cadena() + clavesConexion);
    if (!p.error.isEmpty() || p.cancelado)
        throw std::runtime_error("no se preparó la base: " + p.error.toStdString());
    ventana = Inicio::abrirVentana(cual, p.linea);
    esperar(50);
    return *ventana;
}

FrmMvRec &ProgramaEnDemo::abrirRecepcion(Inicio::Ventana cual)
{
    if (cual != Inicio::Ventana::Recepcion && cual != Inicio::Ventana::RecepcionModificacion)
        throw std::invalid_argument("no es una ventana de recepción");
    const Inicio::Preparacion p =
        Inicio::prepararLinea(QStringLiteral("@Usuario=ADMIN;"), base->cadena() + clavesConexion);
    if (!p.error.isEmpty() || p.cancelado)
        throw std::runtime_error("no se preparó la base: " + p.error.toStdString());
    ventana = Inicio::abrirVentana(cual, p.linea);
    auto *f = dynamic_cast<FrmMvRec *>(ventana.get());
    if (!f)
        throw std::runtime_error("la primera ventana no es la recepción de equipos");
    esperar(50);
    return *f;
}

void ProgramaEnDemo::esperaReciboAplicado(const QString &id, Moneda total)
{
    const auto aplicacion =
        filas(QStringLiteral("SELECT TC, TCO_ORIGEN, IDCOMPROBANTE_ORIGEN, IMPORTE FROM MV_APLICACION"));
    ASSERT_EQ(aplicacion.size(), 1);
    EXPECT_EQ(aplicacion[0][QStringLiteral("TC")].textoNoNulo().trimmed(), QStringLiteral("CBCT"));
    EXPECT_EQ(aplicacion[0][QStringLiteral("TCO_ORIGEN")].textoNoNulo().trimmed(), QStringLiteral("FC"));
    EXPECT_EQ(aplicacion[0][QStringLiteral("IDCOMPROBANTE_ORIGEN")].textoNoNulo().trimmed(), id);
    EXPECT_EQ(Moneda::desdeDouble(aplicacion[0][QStringLiteral("IMPORTE")].CDbl()), total);
}

QList<Fila> ProgramaEnDemo::filas(const QString &sql)
{
    if (!m_lectura) {
        m_lectura = std::make_unique<ADODB::Connection>();
        m_lectura->Open(base->cadena());
        // A road that restarts the server finds the test's own reads on a new link.
        m_lectura->ponerReparacion([this] {
            m_lectura->Close();
            m_lectura->Open(base->cadena());
            return true;
        });
    }
    QList<Fila> r;
    auto rs = m_lectura->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        Fila fila;
        for (int i = 0; i < rs->FieldCount(); ++i)
            fila.insert(rs->Fields(i).Name().toUpper(), rs->Fields(i).Value());
        r << fila;
    }
    return r;
}

Valor ProgramaEnDemo::valor(const QString &sql)
{
    const QList<Fila> l = filas(sql);
    if (l.isEmpty() || l.constFirst().isEmpty())
        return Valor::Null();
    return l.constFirst().begin().value();
}

Moneda ProgramaEnDemo::importe(const QString &sql)
{
    return Moneda::desdeDouble(valor(sql).CDbl());
}

Moneda ProgramaEnDemo::saldo(const QString &donde)
{
    return importe(QStringLiteral("SELECT SUM(CASE WHEN [DEBE-HABER] = 'D' THEN IMPORTE ELSE -IMPORTE END) "
                                  "FROM MV_ASIENTOS WHERE ") +
                   donde);
}

Moneda ProgramaEnDemo::saldo(const QString &cuenta, const QString &donde)
{
    return saldo(QStringLiteral("CUENTA = %1 AND (%2)").arg(Esquema::literal(cuenta), donde));
}

Moneda ProgramaEnDemo::totalAl21(std::initializer_list<std::pair<int, int>> lineas)
{
    qint64 neto = 0;
    for (const auto &[cantidad, precio] : lineas)
        neto += qint64(cantidad) * precio;
    return Moneda::desdeDouble(double(neto) * 1.21);
}

QLineEdit *VentasEnDemo::campo(const char *dataField)
{
    for (QLineEdit *t : Vadoza::encabezado(*f).txtfields)
        if (t->property("DataField").toString().compare(QLatin1String(dataField), Qt::CaseInsensitive) == 0)
            return t;
    ADD_FAILURE() << "sin campo " << dataField;
    return nullptr;
}

void VentasEnDemo::elegirTipo(const QString &caption)
{
    Vadoza::encabezado(*f).CmbTC->setFocus();
    QTest::keyClick(Vadoza::encabezado(*f).CmbTC, Qt::Key_Home);
    // Home may be taken by the form after a save: up to the first type then.
    for (int i = 0;
         i < Vadoza::encabezado(*f).CmbTC->count() && Vadoza::encabezado(*f).CmbTC->currentIndex() > 0; ++i)
        QTest::keyClick(Vadoza::encabezado(*f).CmbTC, Qt::Key_Up);
    for (int i = 0; i < Vadoza::encabezado(*f).CmbTC->count() &&
                    !Vadoza::encabezado(*f).CmbTC->currentText().startsWith(caption + u' ');
         ++i)
        QTest::keyClick(Vadoza::encabezado(*f).CmbTC, Qt::Key_Down);
    ASSERT_TRUE(Vadoza::encabezado(*f).CmbTC->currentText().startsWith(caption + u' '))
        << caption.toStdString();
    esperar(20);
}

void VentasEnDemo::elegirCliente(const QString &codigo)
{
    escribirCampo("CUENTA", codigo);
    ASSERT_EQ(campo("CUENTA")->text().trimmed(), codigo);
}

void VentasEnDemo::escribirCampo(const char *dataField, const QString &texto)
{
    QLineEdit *caja = campo(dataField);
    ASSERT_NE(caja, nullptr);
    QTest::mouseClick(caja, Qt::LeftButton);
    caja->selectAll();
    teclear(caja, texto);
    operador.ejecuta([&] { QTest::keyClick(caja, Qt::Key_Return); });
}

void VentasEnDemo::lineaArticulo(int fila, const char *codigo, int cantidad)
{
    if (Vadoza::lineas(*f).SSTab1->currentIndex() != 1) {
        Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
        Vadoza::lineas(*f).vistaLineas->vista(1)->setFocus();
    }
    operador.ejecuta([&] {
        EXPECT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(fila, ColArticulo::Codigo,
                                                                 QString::fromLatin1(codigo)));
    });
    operador.ejecuta([&] {
        EXPECT_TRUE(Vadoza::lineas(*f).area.IngresaCeldaArticulo(fila, ColArticulo::Cantidad,
                                                                 QString::number(cantidad)));
    });
}

void VentasEnDemo::consultarArticulo(const QString &texto)
{
    operador.espera(QStringLiteral("consulta de artículos"), ventanaDe("Lib_FrmCons3"), [texto](QWidget *w) {
        teclear(w->focusWidget(), texto);
        QTest::keyClick(w->focusWidget(), Qt::Key_Down);
        QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    });
    operador.ejecuta([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5); });
}

void VentasEnDemo::grabar(const Accion &enTotales)
{
    operador.espera(QStringLiteral("totales y pagos"), ventanaDe("FrmMvVadozaTotales"), enTotales);
    operador.ejecuta([&] { Vadoza::menus(*f).MnuGrabar->trigger(); });
}

void VentasEnDemo::borrarRenglon(int fila)
{
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
    GrillaFlexVista *vista = Vadoza::lineas(*f).vistaLineas->vista(1);
    const QRect celda = vista->visualRect(vista->model()->index(fila, ColArticulo::Codigo));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
    ASSERT_EQ(Vadoza::lineas(*f).area.MSFlexGrid2.Row(), fila);
    operador.ejecuta([&] { QTest::keyClick(vista, Qt::Key_Delete); });
}

QString VentasEnDemo::stockDelRenglon(int fila)
{
    Vadoza::lineas(*f).SSTab1->setCurrentIndex(1);
    GrillaFlexVista *vista = Vadoza::lineas(*f).vistaLineas->vista(1);
    const QRect celda = vista->visualRect(vista->model()->index(fila, ColArticulo::Descripcion));
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, celda.center());
    esperar(20);
    if (Vadoza::lineas(*f).area.MSFlexGrid2.Row() != fila)
        return QStringLiteral("(no se llegó al renglón %1)").arg(fila);
    BarraEstadoDocumentoVentana *barra = Vadoza::marco(*f).StatB;
    for (int i = 1; i <= barra->barra().Count(); ++i)
        if (barra->barra().Panels(i).Key.compare(u"Stock", Qt::CaseInsensitive) == 0)
            return barra->etiqueta(i)->text().trimmed();
    return QString();
}

void VentasEnDemo::pagarConMedio(QWidget *w, const QString &medio, const QString &importe)
{
    auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
    ASSERT_NE(d, nullptr);
    d->TxtAux1W->setFocus();
    d->TxtAux1W->selectAll();
    teclear(d->TxtAux1W, medio);
    QTest::keyClick(d->TxtAux1W, Qt::Key_Return);
    esperar(20);
    if (QApplication::focusWidget() == d->TxtAux2W) {
        if (!importe.isEmpty()) {
            d->TxtAux2W->selectAll();
            teclear(d->TxtAux2W, importe);
        }
        QTest::keyClick(d->TxtAux2W, Qt::Key_Return);
        esperar(20);
    }
}

void VentasEnDemo::responderCuotas(const DatosCuotas &datos, Moneda *recargo)
{
    operador.espera(
        QStringLiteral("cuotas de la tarjeta"), ventanaDe("FrmCuotas"), [datos, recargo](QWidget *c) {
            auto *frm = static_cast<FrmCuotas *>(c);
            const auto escribir = [frm](int campo, const QString &texto) {
                QLineEdit *caja = frm->TxtFields[std::size_t(campo)];
                caja->setFocus();
                caja->selectAll();
                teclear(caja, texto);
            };
            escribir(CuotasTarjeta::Cuotas, datos.cuotas);
            QTest::keyClick(frm->TxtFields[CuotasTarjeta::Cuotas], Qt::Key_Return);
            if (recargo)
                *recargo = ToziJix2::TextoAImporte(frm->TxtFields[CuotasTarjeta::Recargo]->text());
            for (const auto &[campo, texto] :
                 {std::pair{int(CuotasTarjeta::Socio), datos.socio},
                  std::pair{int(CuotasTarjeta::CuponNro), datos.cupon},
                  std::pair{int(CuotasTarjeta::Autorizacion), datos.autorizacion}})
                if (!texto.isEmpty())
                    escribir(campo, texto);
            frm->CmdAceptar->click();
        });
}

void VentasEnDemo::pagarEnEfectivo(QWidget *w)
{
    auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TxtAux1.Text.trimmed(), QStringLiteral("EF"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QTest::keyClick(w->focusWidget(), Qt::Key_F2);
}

void VentasEnDemo::sinPagos(QWidget *w)
{
    auto *d = dynamic_cast<FrmMvVadozaTotales *>(w);
    ASSERT_NE(d, nullptr);
    QLineEdit *medio = d->TxtAux1W;
    ASSERT_NE(medio, nullptr);
    medio->setFocus();
    medio->selectAll();
    QTest::keyClick(medio, Qt::Key_Delete);
    QTest::keyClick(w->focusWidget(), Qt::Key_F2);
}

void VentasEnDemo::aCuenta(const QString &tipo, const QString &cliente)
{
    elegirTipo(tipo);
    elegirCliente(cliente);
    escribirCampo("IDCOND_CPRA_VTA", QStringLiteral("2"));
}

} // namespace recorrido
