#pragma once
// KdDbGridUDB: the data grid that windows host to show the rows of one query. It opens its own
// connection with the connection string it is given, opens the query (which fetches all its rows
// from the database at once), hands the rows to the view a page at a time (the next page when the
// view scrolls to the end), builds its columns from the query's fields and can colour alternate
// rows. A query that fails leaves the grid empty with the error text shown in it.
//
//   grid->pColorIntercalado = true; grid->Columnas = true; grid->PageSize = 2000;
//   grid->sql = "SELECT ..."; grid->pConnString = gDB_Dll().gConnString; grid->LoadKdDBGrid();

#include "platform/ado/ado.h"

#include <cstdint>
#include <memory>
#include <QAbstractTableModel>
#include <QWidget>
#include <vector>

class QLabel;
class QTableView;

// The rows of an open recordset (already fetched whole from the database), copied into the model a
// page at a time as the view asks for more.
class ModeloKdDbGrid : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloKdDbGrid(QObject *padre = nullptr) : QAbstractTableModel(padre) {}

    // Takes the recordset (open, at its first row) and copies its first page.
    void cargar(std::unique_ptr<ADODB::Recordset> rs, int tamanoPagina);
    void vaciar();
    // The value of a cell (row and column 0-based).
    Valor valor(int fila, int columna) const;
    int columna(const QString &nombre) const;

    int rowCount(const QModelIndex &padre = {}) const override;
    int columnCount(const QModelIndex &padre = {}) const override;
    QVariant data(const QModelIndex &indice, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &padre) const override;
    void fetchMore(const QModelIndex &padre) override;

private:
    std::vector<std::vector<Valor>> leerPagina();

    std::unique_ptr<ADODB::Recordset> m_rs;
    QStringList m_campos;
    std::vector<std::vector<Valor>> m_filas;
    int m_pagina = 2000;
};

class KdDbGridUDB : public QWidget {
    Q_OBJECT
public:
    explicit KdDbGridUDB(QWidget *padre = nullptr);
    ~KdDbGridUDB() override;

    bool pColorIntercalado = false; // alternate rows coloured
    bool Columnas = false;          // column headers built from the query's fields
    QString PrimaryKey;             // the key column of the rows
    std::int16_t PageSize = 2000;   // rows handed to the view at a time
    QString sql;                    // the query
    QList<Valor> valores;           // the values bound to its "?" markers, in order
    QString pConnString;            // the connection the grid opens for itself

    // Sizes in twips.
    float Width() const;
    float Height() const;
    void setWidth(float twips);
    void setHeight(float twips);

    // Opens the connection and the query and shows the first page. A failure empties the grid and
    // shows its text; nothing is raised.
    void LoadKdDBGrid();

    // The key of a row (0-based): the PrimaryKey column's value; the empty value without one.
    Valor clave(int fila) const;
    QString ultimoError() const { return m_error; }
    ModeloKdDbGrid *modelo() const { return m_modelo; }
    QTableView *vista() const { return m_vista; }

private:
    QTableView *m_vista = nullptr;
    QLabel *m_aviso = nullptr;
    ModeloKdDbGrid *m_modelo = nullptr;
    std::unique_ptr<ADODB::Connection> m_cn;
    QString m_cadena; // the string m_cn was opened with
    float m_anchoTwips = -1;
    float m_altoTwips = -1;
    QString m_error;
};
