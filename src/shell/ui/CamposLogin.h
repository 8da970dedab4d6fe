#pragma once

#include <QString>
#include <utility>

class Erro;
class QDialog;
class QFormLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class Grade;
class QWidget;

// Small settings shared by the boxes of the login, users and password windows.

// A password box: at most `maximo` characters (none when 0), each shown as "*".
void ConfiguraCampoSenha(QLineEdit& campo, int maximo = 0);
// Selects the whole text whenever the box gains the focus, also by a mouse click.
void SelecionaAoFocar(QLineEdit& campo);
// Turns every typed letter to upper case as it is typed.
void MaiusculasAoDigitar(QLineEdit& campo);
// The read-only list of the users and groups windows, with these columns (title
// and width in twips): whole rows selected, one at a time, no new-row line, no
// deleting from the grid.
Grade* CriaListaCadastro(QWidget& janela, const QString& nome,
                         std::initializer_list<std::pair<QString, int>> colunas);
// A list that could not be read: its description, title "Erro", exclamation.
void MostraErroCadastro(const Erro& erro);
// The question before a record of those windows is deleted: Sim answers true.
bool PerguntaExclusao(const QString& pergunta);
// The code box of those windows: read-only, bold, at most `maximo` characters.
void ConfiguraCampoCodigo(QLineEdit& campo, int maximo);
// The buttons of those windows, cmdNovo to cmdAjuda; "&Fechar" rejects the window.
struct BotoesCadastro
{
    QPushButton* novo;
    QPushButton* ok;
    QPushButton* exclui;
    QPushButton* fecha;
    QPushButton* ajuda;
};
BotoesCadastro CriaBotoesCadastro(QDialog& janela);
// A row of their form: the caption (the box's buddy), the box and what goes beside it.
void LinhaCadastro(QFormLayout& formulario, const QString& legenda, QWidget* campo,
                   QWidget* lado = nullptr);
// The layout of those windows: the list on top, the form under it, the buttons in a row.
void MontaJanelaCadastro(QWidget& janela, QWidget& lista, QLayout* formulario,
                         const BotoesCadastro& botoes);
