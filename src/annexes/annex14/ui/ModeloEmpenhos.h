#pragma once

#include "annexes/annex14/ListaAnexo14.h"
#include "shell/Sessao.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVector>

// The commitments of the first tab, read as they are shown: the model knows the
// count and keeps a few blocks of rows, read from the database when the view
// asks for a row of a block it does not hold and dropped, the oldest first, as
// others are read. A year of commitments is never in memory at once.
class ModeloEmpenhos : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Grid columns, from 1, as the commitment's fields come (ListaAnexo14).
    enum class Col {
        Id = 1,
        Bim,
        Processo,
        TipoProcedimento,
        Recibo,
        DataProcedimento,
        Nota,
        TipoEmpenho,
        DataEmpenho,
        Valor,
        Credor,
        Institucional,
        Funcional,
        Programatica,
        Natureza,
        Fonte,
        Ordenador,
        RecursoVinculado,
        Justificativa,
        IdCredor,
        IdOrdenador
    };
    static constexpr int Colunas = 21;
    static constexpr int TamanhoBloco = 128;
    static constexpr int MaximoBlocos = 6;

    // The commitments of the window's session.
    explicit ModeloEmpenhos(const Sessao& sessao, QObject* pai = nullptr);

    // Reads the count again and forgets every block.
    void carrega(const Anexo14::FiltroEmpenhos& filtro);
    const Anexo14::FiltroEmpenhos& filtro() const { return m_filtro; }
    // Texts of the value lists of columns 4, 8 and 18.
    void defineListas(const QList<Anexo14::Opcao>& procedimentos,
                      const QList<Anexo14::Opcao>& tipos, const QList<Anexo14::Opcao>& recursos);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    // The stored fields of a row (from 0), by grid column - 1.
    QVector<QVariant> linha(int linhaModelo) const;
    QVariant valor(int linhaModelo, Col c) const { return linha(linhaModelo).value(int(c) - 1); }
    // Blocks held now (what the memory bound is about).
    int blocosEmMemoria() const { return int(m_blocos.size()); }

    static QString titulo(Col c);
    static int largura(Col c);
    static bool oculta(Col c);
    // The cells a reinforcement row (commitment type 4) shows in the list.
    static bool mostradaNoReforco(Col c);

private:
    const QVector<QVector<QVariant>>& bloco(int numero) const;
    QString texto(int coluna, const QVariant& v) const;

    Sessao m_sessao;
    Anexo14::FiltroEmpenhos m_filtro;
    int m_quantidade = 0;
    mutable QHash<int, QVector<QVector<QVariant>>> m_blocos;
    mutable QList<int> m_uso; // most recent last
    QHash<qint64, QString> m_procedimentos, m_tipos, m_recursos;
};
