#pragma once

#include "GradeTipos.h"

#include <QAbstractTableModel>
#include <QHash>
#include <functional>

// The model under Grade: the columns, the named styles, the rows the owner has
// handed over (stored rows 0 to n - 1 of the model are grid rows 1 to n), the
// new-row line after them, and the buffer of the one row being edited. Nothing
// here reaches the owner; Grade runs the events.
class GradeModelo : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit GradeModelo(QObject* parent = nullptr);

    // Model interface.
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    // User edits (from the editors and check boxes) go to the hook Grade installs.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    std::function<bool(int linhaModelo, int colunaModelo, const QVariant& valor)> aoEditar;

    // Columns (model column c is grid column c + 1).
    void defineColunas(const QVector<ColunaGrade>& colunas);
    const QVector<ColunaGrade>& colunas() const { return m_colunas; }
    ColunaGrade& coluna(int colunaModelo) { return m_colunas[colunaModelo]; }
    void colunaMudou(int colunaModelo);

    // Styles.
    void adicionaEstilo(const QString& nome, const EstiloGrade& estilo);
    bool temEstilo(const QString& nome) const;
    // The style a cell is drawn with: column, then row, then cell style.
    EstiloGrade estiloCelula(int linhaModelo, int colunaModelo) const;
    FormatoLinha& formatoLinha(int linhaModelo)
    {
        return m_sobDemanda ? guardada(linhaModelo).formato : m_formatos[linhaModelo];
    }
    // A stored cell locked by its row's locks or styles (the new-row line never is).
    bool bloqueada(int linhaModelo, int colunaModelo) const;
    // The row itself is locked (by its lock or its style): it cannot be deleted.
    bool linhaBloqueada(int linhaModelo) const;
    void formatoMudou(int linhaModelo);

    // Rows.
    int armazenadas() const { return m_sobDemanda ? m_quantidade : int(m_linhas.size()); }
    bool temLinhaNova() const { return m_inclusao; }
    void defineLinhaNova(bool sim);
    bool linhaNova(int linhaModelo) const { return m_inclusao && linhaModelo == armazenadas(); }
    void redefineLinhas(QVector<QVector<QVariant>> linhas, QVector<FormatoLinha> formatos);
    void redefineLinha(int linhaModelo, QVector<QVariant> valores, FormatoLinha formato);
    // Rows fetched when drawn: the model holds n rows but keeps only the last
    // ones it read (at most LinhasGuardadas), asking the reader for any other.
    static constexpr int LinhasGuardadas = 512;
    using LeitorLinha =
        std::function<void(int linhaModelo, QVector<QVariant>& valores, FormatoLinha& formato)>;
    void redefineSobDemanda(int n, LeitorLinha leitor);
    bool sobDemanda() const { return m_sobDemanda; }
    // The stored rows held in memory now (all of them, unless fetched on demand).
    int linhasGuardadas() const { return m_sobDemanda ? int(m_guardadas.size()) : armazenadas(); }
    // Counts every reset of the rows, so that Grade sees an owner that re-read
    // the grid from inside one of its own events.
    int geracao() const { return m_geracao; }

    // Value of a cell as the grid holds it (the buffer for the row in edit).
    QVariant celula(int linhaModelo, int colunaModelo) const;
    // Shown text of a cell.
    QString texto(int linhaModelo, int colunaModelo) const;
    // Writes into the row buffer, starting the edit of the row when needed.
    // Answers false when another row is in edit.
    bool gravaCelula(int linhaModelo, int colunaModelo, const QVariant& valor);

    bool emEdicao() const { return m_linhaBuffer >= 0 && m_alterada; }
    int linhaBuffer() const { return m_linhaBuffer; }
    QVector<QVariant> buffer() const { return m_buffer; }
    void descartaBuffer();
    // The buffer becomes the stored row.
    void confirmaAtualizacao();
    // The buffer of the new row becomes stored row n + 1; answers its model row.
    int confirmaInclusao();
    void removeArmazenada(int linhaModelo);

private:
    QVector<QVariant> linhaVazia() const;
    struct Guardada
    {
        QVector<QVariant> valores;
        FormatoLinha formato;
    };
    // A stored row's values and format, read from the owner when not held.
    Guardada& guardada(int linhaModelo) const;
    const QVector<QVariant>& valoresDe(int linhaModelo) const;
    const FormatoLinha* formatoDe(int linhaModelo) const;
    void emiteLinha(int linhaModelo);

    QVector<ColunaGrade> m_colunas;
    QHash<QString, EstiloGrade> m_estilos; // by the name in lower case
    QVector<QVector<QVariant>> m_linhas;
    QVector<FormatoLinha> m_formatos;
    bool m_inclusao = false;
    int m_linhaBuffer = -1;
    QVector<QVariant> m_buffer;
    bool m_alterada = false;
    int m_geracao = 0;
    bool m_sobDemanda = false;
    int m_quantidade = 0;
    LeitorLinha m_leitor;
    mutable QHash<int, Guardada> m_guardadas;
};
