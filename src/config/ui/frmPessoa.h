#pragma once

#include "config/Pessoas.h"
#include "platform/MatrizGrid.h"

#include <QString>
#include <QWidget>

class AlteracoesPendentes;
class BufferLinha;
class Grade;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct PedidoExclusao;

// "Pessoa": the person register. Searches, adds, corrects and removes persons
// (a removal only marks the row), writes the register's HTML list and refreshes
// it from the court's Annex 42 data. Opened modeless beside the annex windows.
class frmPessoa : public QWidget
{
    Q_OBJECT
public:
    explicit frmPessoa(QWidget* pai = nullptr);

    // The list's six columns, empty.
    void FormataGrid();
    // The active persons, at most a thousand, by name.
    void PreencheGrid();
    // Removes the person of the selected row after the checks; answers whether it did.
    bool Excluir(const QString& documento, qint64 idPessoa);

private:
    void Load();
    void Limpar();
    void Buscar();
    bool Gravar();
    void RelatorioHTML();
    void ReImport();
    void tipoEscolhido(int indice);
    // The type rules: the expense-authoriser box for CPF only; a foreign type
    // gets a number made here when `gera`, and its number cannot be typed.
    void aplicaTipo(int codigo, bool gera);
    void linhaClicada();
    void antesExclusao(PedidoExclusao& pedido);
    void exclusao(int linha, bool& falhou);
    void carrega(const Pessoas::Comando& comando);

    QComboBox* m_cmbTipo;
    QLineEdit* m_txtNumero;
    QLineEdit* m_txtNome;
    QCheckBox* m_checkOrdenador;
    Grade* m_grid;
    MatrizGrid m_linhas;
    AlteracoesPendentes* m_alteracoes;
    QString m_numeroGerado; // the foreign number offered and not yet stored
};
