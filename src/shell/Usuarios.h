#pragma once

#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

class Banco;

// Users (tabUsuarios) and administration groups (tabGrupos) of the body
// database, as the users and groups windows keep them. Every value taken from
// a window is bound. The routines show nothing: they answer the box the window
// shows (a Caixa, its text, title, icon and buttons) and ask through a callback.

struct Usuario
{
    QString Codigo; // three digits
    QString Nome;
    QString Username;    // upper case
    QString CodigoGrupo; // Codigo_tabGrupos: the group's code, two digits
};

struct Grupo
{
    QString Codigo; // two digits; "01" is the administrators' group
    QString Descricao;
    QVariant Permissoes; // codes each followed by ";"; may be null
};

// An entry of the permission catalogue (tabPermissoes).
struct Permissao
{
    QString Codigo; // "P" and two digits
    QString Descricao;
    int Numero = 0; // the digits after the first character ("P03" gives 3)
};

inline const QString CodigoGrupoAdministradores = QStringLiteral("01");
inline const QString TextoPermissaoTotal = QStringLiteral("Permissão Total");

// The code of a permission entry rebuilt from its number: "P" and two digits.
QString CodigoPermissao(int numero);
// A user code (three digits) and a group code (at least two digits) from a number.
QString FormataCodigoUsuario(qint64 numero);
QString FormataCodigoGrupo(qint64 numero);
// The next code of a table: its largest code read as a number, plus one; 1 when empty.
qint64 ProximoCodigoUsuario(const Banco& banco);
qint64 ProximoCodigoGrupo(const Banco& banco);

// Loads; these throw ErroBanco.
QList<Usuario> ListaUsuarios(const Banco& banco); // ordered by Codigo
std::optional<Usuario> LeUsuario(const Banco& banco, const QString& codigo);
QList<Grupo> ListaGruposPorCodigo(const Banco& banco); // the groups grid
QList<Grupo> ListaGruposDaTabela(const Banco& banco);  // table order: the group combo
std::optional<Grupo> LeGrupo(const Banco& banco, const QString& codigo);
QList<Permissao> ListaPermissoes(const Banco& banco); // table order

// The box that a refused save or deletion leaves the focus in.
enum class CampoUsuario { Nenhum, Nome, Identificacao, Senha, Grupo };
enum class CampoGrupo { Nenhum, Descricao };

// What the users window holds when "&Ok" is pressed.
struct DadosUsuario
{
    QString Codigo; // empty for a new user
    QString Nome;
    QString Identificacao;          // as typed
    QString Senha;                  // as typed; the placeholder of a stored user trims to empty
    std::optional<int> NumeroGrupo; // the chosen group entry's number, none when none is chosen
};

struct ResultadoGravacao
{
    bool gravado = false;
    CampoUsuario foco = CampoUsuario::Nenhum;
    std::optional<Caixa> aviso; // the refusal, the error or the success
};

// Asks whether to delete the record: the question's text; yes answers true.
using ConfirmaExclusao = std::function<bool(const QString& pergunta)>;
struct ResultadoExclusao
{
    bool excluido = false;
    std::optional<Caixa> aviso; // the refusal or the error
};

// Checks and saves a user (insert, or update of the stored user shown). Answers
// the refusal, the error or the success box. A stored user may change identification
// when no other user holds the new one; a taken identification is refused.
ResultadoGravacao GravaUsuario(const Banco& banco, const DadosUsuario& dados);

// Asks and deletes the user of the code. Refuses the user who is logged in
// (usuarioAtual) and the last user, so that the body always keeps someone who can
// log in. Answers whether the user was deleted; an empty code does nothing.
ResultadoExclusao ExcluiUsuario(const Banco& banco, const QString& codigo,
                                const QString& usuarioAtual, const ConfirmaExclusao& confirma);

// What the groups window holds when "&Ok" is pressed.
struct DadosGrupo
{
    QString Codigo; // empty for a new group
    QString Descricao;
    QVector<int> Marcadas; // numbers of the marked entries, in list order
};

struct ResultadoGravacaoGrupo
{
    bool gravado = false;
    CampoGrupo foco = CampoGrupo::Nenhum;
    std::optional<Caixa> aviso; // the refusal, the error or the success
};

// The permission text of the marked entries, in list order.
QString MontaPermissoes(const QVector<int>& marcadas);

// Checks and saves a group (insert of a new group, or update). The
// administrators' group is never changed here. Answers the refusal, error or success.
ResultadoGravacaoGrupo GravaGrupo(const Banco& banco, const DadosGrupo& dados);

// Asks and deletes the group of the code; the administrators' group is refused.
ResultadoExclusao ExcluiGrupo(const Banco& banco, const QString& codigo,
                              const ConfirmaExclusao& confirma);

// The entries of the permission list to mark for a stored group (indices into
// the list). The codes of Permissoes are read three characters every four; a
// code the catalogue lacks is reported (aviso) and the walk stops there (completo false).
struct MarcasGrupo
{
    QVector<int> indices;
    bool completo = true;
    std::optional<Caixa> aviso;
};
MarcasGrupo MarcasDoGrupo(const Grupo& grupo, const QList<Permissao>& lista);

// The first users of a new body: group "01" (administrators, "P00;") and the
// user "ADMIN" with the password of the setting "Administrador/SenhaInicial" of
// vadu.ini (unattended installs) or, without the setting, the one the user
// types when asked (DefinePedidoSenhaAdministrador). Runs only while
// tabUsuarios is empty; with no password (none set and none typed, or one that
// cannot be typed at the login) nothing is written and the reason is shown.
// Answers whether the body has users afterwards, with the reason (aviso) or the
// error (shown after TextoErroAdministrador) when it has none.
struct ResultadoAdministrador
{
    bool criado = false;
    std::optional<Caixa> aviso;
    std::optional<Erro> erro;
};
ResultadoAdministrador CriaAdministrador(const Banco& banco);
inline const QString TextoErroAdministrador =
    QStringLiteral("Erro ao criar o usuário administrador.");
// The same, showing the reason or the error box: SemeiaAdministrador (shell/ui/UsuariosJanelas.h).

// Asks the user for the first administrator's password: answers it, or none
// when the user gave up. Installed by the program's windows; without one, only
// the setting serves.
using PedidoSenhaAdministrador = std::function<std::optional<QString>()>;
void DefinePedidoSenhaAdministrador(PedidoSenhaAdministrador pedido);

inline constexpr int ContextoAjudaUsuarios = 556;
inline constexpr int ContextoAjudaGrupos = 557;
// The longest password the login's password box takes.
inline constexpr int TamanhoMaximoSenha = 10;
