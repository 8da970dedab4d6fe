#pragma once

#include "JanelaConsulta.h"
#include "config/Pessoas.h"

#include <QString>
#include <optional>

class QComboBox;
class QLineEdit;

// "Seleção de pessoa": a person of the register, or a manager of the body, for a
// column of the commitments grid. The lists are shown only when the opener says it
// is that grid (`dosEmpenhos`); the column says which list is shown (11: every
// person; any other: the managers). The chosen row is handed back: the opener
// writes it. Built on the lookup frame: "&Selecionar" (or a double click)
// chooses, "&Cancelar" closes.
class PessoasListagem : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit PessoasListagem(QWidget* pai = nullptr, int coluna = 0, bool dosEmpenhos = false);

    const std::optional<Pessoas::PessoaEscolhida>& escolhida() const { return m_escolhida; }

    void FormataGrid();
    void PreencheGrid(const Pessoas::Comando& comando);

    static constexpr int ColunaCredor = 11;

Q_SIGNALS:
    void pessoaEscolhida(const Pessoas::PessoaEscolhida& pessoa);

protected:
    bool entregaLinha(int linha) override;
    // Nothing to choose (or not opened from the commitments): the window closes.
    void semEscolha() override { reject(); }

private:
    void Load();
    void Filtrar();
    void LimparFiltro();
    // The list the window opened with.
    void ListaInicial();

    bool m_dosEmpenhos;
    int m_coluna;
    QComboBox* m_combo1;
    QLineEdit* m_text1;
    std::optional<Pessoas::PessoaEscolhida> m_escolhida;
};

// Shows the selection modally for the column; answers the row chosen.
std::optional<Pessoas::PessoaEscolhida> SelecionaPessoaListagem(QWidget* pai, int coluna,
                                                                bool dosEmpenhos);
