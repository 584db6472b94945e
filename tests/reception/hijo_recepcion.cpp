// A second workstation for the reception save: it opens the program's database object on the
// connection string in KD_HIJO_CADENA, starts a new reception on the reception form (its number
// proposed by the quote books) and saves it, telling the test one line at a time on its standard
// output:
//   espera <ms>          SQLite: how long the connection waits for another one's lock
//   esperando            SQLite: the connection has met another one's lock and waits for it
//   grabado <key>        the reception stored under that key
//   fallo                the save did not store it
//
//   kd_hijo_recepcion grabar <name>
#include "controls/barrautiljix.h"
#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "platform/ui/dialogos.h"
#include "reception/formulario/estado_recepcion.h"
#include "startup/carga_configuracion.h"

#include "support/hijo_comun.h"

#include <QCoreApplication>

namespace {

class Ventana : public Recepcion::VentanaRecepcion {
public:
    void MuestraPlanilla(const ADODB::Sentencia &, const QString &) override {}
    void MenuExes(const QString &, const QString &) override {}
    void Descargar() override {}
    QString ElegirFecha(const QString &) override { return {}; }
    void DatosAdicionalesTarea(DatosAdicTarea &) override {}
    bool TieneIcono(const QString &) override { return true; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    sesionSegundoPuesto();
    if (!abrirBaseDelHijo() || !ordenValida(args, QStringLiteral("grabar"), 1,
                                            QStringLiteral("uso: kd_hijo_recepcion grabar <nombre>")))
        return 2;
    int resultado = 0;
    {
        BarraUtilJix barra;
        Ventana ventana;
        Recepcion::EstadoRecepcion f(barra, ventana);
        f.Form_Load();
        f.Inicializa();
        f.mAlta = true;
        // The saves at once are the subject: nothing is mailed or printed after them.
        f.mServiciosTrasGrabar = {};
        f.Texto(QStringLiteral("Fecha")) = QStringLiteral("15/03/2024");
        f.Texto(QStringLiteral("NOMBRE")) = args[1];
        vigilarEsperas();
        f.ActualizarDatos();
        if (f.mError || f.mNumeroOcupado) {
            decir(QStringLiteral("fallo"));
            resultado = 1;
        } else {
            decir(QStringLiteral("grabado ") + f.Texto(QStringLiteral("SUCURSAL")) +
                  f.Texto(QStringLiteral("NUMERO")) + f.Texto(QStringLiteral("LETRA")));
        }
    }
    liberarDB_Dll();
    return resultado;
}
