#pragma once
// The program on the demo company of this run's engine, started the way its main starts it: the
// hooks every library installs (the real windows and dialogs, no test doubles), the company database
// prepared, and the first window loaded through the connect-and-login road as user ADMIN.
//
//   class MiRecorrido : public recorrido::ProgramaEnDemo {};
//   TEST_F(MiRecorrido, Factura) { FrmMvVadoza &f = abrirVentas(); ... }

#include "app/arranque_programa.h"
#include "db/db_dll.h"
#include "db/programa.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "platform/valor.h"
#include "reception/formulario/frmmvrec.h"
#include "recorrido/operador.h"
#include "sales/formulario/frmmvvadoza.h"
#include "support/base_prueba.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QWidget>
#include <utility>

class FrmFCRmPendientes;

namespace recorrido {

// A row of a query: upper-case column name -> value.
using Fila = QHash<QString, Valor>;

// The demo's consumer-final customer (invoice letter B).
inline const QString ClienteConsumidorFinal = QStringLiteral("C005");

class ProgramaEnDemo : public ::testing::Test {
public:
    // The database the test starts from: a copy of the demo company (the default), a copy of what
    // the program gives a new company (the schema and the reference data), or an empty one for the
    // program to prepare.
    enum class Partida { Demo, Aplicada, Vacia };

protected:
    void SetUp() override;
    void TearDown() override;
    virtual Partida partida() const { return Partida::Demo; }
    // What the test adds to the database it starts from before the program starts (nothing here:
    // an override that calls this one and adds rows adds them to the demo company).
    virtual void llenarBase(ADODB::Connection &cn);

    // Starts the program with the sales form as its first window (`linea`: more keys of its command
    // line, such as "@ParametroAdicional=SoloNotasPedidoCD;").
    FrmMvVadoza &abrirVentas(const QString &linea = {});
    // Starts the program with the viewer as its first window.
    QWidget &abrirVisor();
    // The same, the viewer shown and the active window, as the operator finds it.
    FrmFCRmPendientes &abrirVisorActivo();
    // Starts the program with the equipment reception as its first window: the one of new
    // receptions (Recepcion, as --ventana recepcion) or the one that changes, consults and annuls
    // stored ones (RecepcionModificacion).
    FrmMvRec &abrirRecepcion(Inicio::Ventana cual = Inicio::Ventana::Recepcion);
    // Starts the program with the romaneo station as its first window (`linea`: more keys of its
    // command line, such as "@ParametroAdicional=Edita;").
    QWidget &abrirRomaneo(const QString &linea = {});
    // The same with the packing station ("@ParametroAdicional=S;" secondary packing, "Edita" edit mode).
    QWidget &abrirEmpaque(const QString &linea = {});
    // This workstation as a fiscal one, with the program folder `carpeta`, as the program makes the
    // demo's: its record of Printers.Fis (the model given, or the demo's control model, on COM1)
    // and the printer simulator in the program.
    static void puestoFiscal(const QString &carpeta, const QString &modelo = {});
    // The run's demo template made now, if it is not yet: a fixture that makes an installation key of
    // its own calls it first, so the template keeps no secret enciphered under a key that goes with
    // the test.
    static void prepararPlantillaDemo();
    // The rows of a query on a connection of its own to the company database.
    QList<Fila> filas(const QString &sql);
    // The one value of a query (Null when there is no row).
    Valor valor(const QString &sql);
    // The one value of a query as an amount.
    Moneda importe(const QString &sql);
    // Debits minus credits of the entry lines (MV_ASIENTOS) that meet `donde`, and of an account's
    // among them.
    Moneda saldo(const QString &donde);
    Moneda saldo(const QString &cuenta, const QString &donde);
    // The one application stored: the cash receipt (CBCT) applied to the invoice `id` for `total`.
    void esperaReciboAplicado(const QString &id, Moneda total);
    // The total of lines of (quantity, price without VAT) at 21 %.
    static Moneda totalAl21(std::initializer_list<std::pair<int, int>> lineas);

    std::unique_ptr<prueba::BaseDePrueba> base;
    // Keys the program's connection string carries after the test database's own ("Demo=S;").
    QString clavesConexion;
    std::unique_ptr<QWidget> ventana;
    Operador operador;
    int terminaciones = 0;

private:
    QWidget &abrirEstacion(Inicio::Ventana cual, const QString &linea);

    Programa::Terminador m_terminador;
    std::unique_ptr<ADODB::Connection> m_lectura;
};

// The sales form as the operator works it: the steps of a document's road, each through the form's
// real controls (the line-entry API for the article cells).
class VentasEnDemo : public ProgramaEnDemo {
protected:
    // The header box of that data field.
    QLineEdit *campo(const char *dataField);
    // The type of that caption, chosen in the type list with the arrow keys.
    void elegirTipo(const QString &caption);
    // The customer typed into the account box and confirmed with Enter.
    void elegirCliente(const QString &codigo);
    // A header box typed over and left with Enter.
    void escribirCampo(const char *dataField, const QString &texto);
    // An article line entered as the operator does: the code in its cell, then the quantity.
    void lineaArticulo(int fila, const char *codigo, int cantidad);
    // F5 on the articles grid: the lookup opens, the operator types part of the name, goes down to
    // the list and takes the highlighted row with Enter.
    void consultarArticulo(const QString &texto);
    // Delete on a row of the articles grid, the row clicked first.
    void borrarRenglon(int fila);
    // What the status bar's «Stock:» panel reads once the operator clicks that row of the articles
    // grid (the row's description cell).
    QString stockDelRenglon(int fila);
    // «Grabar» from the menu; the totals dialog answered by `enTotales`.
    void grabar(const Accion &enTotales);
    // The cash payment the totals dialog proposes, taken with Enter on the means and on the amount,
    // then «[F2] Aceptar».
    static void pagarEnEfectivo(QWidget *totales);
    // The payment the totals dialog proposes emptied, and «[F2] Aceptar»: a document on account.
    static void sinPagos(QWidget *totales);
    // A document of type `tipo` to `cliente` under the demo's 30-day condition («2»).
    void aCuenta(const QString &tipo, const QString &cliente);
    // The payment means `medio` typed in the totals dialog's quick entry and its amount taken with
    // Enter: `importe` typed over the one proposed, or the proposed one when empty (a means that
    // opens its own window, a card, is answered by the caller's expectation).
    static void pagarConMedio(QWidget *totales, const QString &medio, const QString &importe = {});
    // What the operator types in «Cobranzas con Tarjetas de Crédito.»: the number of instalments and,
    // when given, the card's number, the coupon and the authorisation.
    struct DatosCuotas {
        QString cuotas;
        QString socio;
        QString cupon;
        QString autorizacion;
    };
    // «Cobranzas con Tarjetas de Crédito.», the next window the road expects (a card chosen in the
    // totals dialog opens it), answered box by box: the number of instalments typed and taken with
    // Enter, then each card datum given typed in its box, and «Aceptar» clicked. `recargo`, when
    // given, receives the surcharge the window worked out for those instalments.
    void responderCuotas(const DatosCuotas &datos, Moneda *recargo = nullptr);

    FrmMvVadoza *f = nullptr;
};

} // namespace recorrido
