#pragma once

#include "data/player/DataEnums.h"
#include "data/products/Product.h"
#include "ui/dialogs/DialogParent.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace hearthline {

/// Opens the modal dialogs, behind one blocker that keeps the pointer from everything else.
class MyDialogController : public DialogParent {
public:
    using Action = std::function<void()>;

    Ref<Transform> dialogContainer;
    Ref<SceneObject> blockUi;

    /// Throws `KeyNotFoundError` when the container holds no dialog of that class.
    template <class T>
    T& GetScreen() {
        return static_cast<T&>(GetScreen(typeid(T)));
    }

    /// True from a dialog's show until the dialogs are closed.
    bool OnAnyShow() const { return _onAnyShow; }
    /// The dialog that is shown, if any.
    Ref<DialogView> CurrentDialog();

    // These show what has been claimed already; `doubled` puts the claimed mark on it.
    void ShowReward(const ClaimedProduct& product, bool doubled = false);
    /// Gold or gems alone are counted into the wallet; anything else is listed.
    void ShowReward(const std::vector<ClaimedProduct>& products, bool doubled = false);
    /// Takes the product back out of the wallet and counts it in again.
    void ShowRecount(const ClaimedProduct& product);

    /// Grants the first product by counting it into the wallet.
    void ShowAddCurrency(const std::vector<Product>& products);

    void ShowMessage(const std::string& message);
    void ShowMessage(const std::string& message, Action onClickOk, const std::string& buttonText = "OK");
    void ShowMessage(const std::string& message, Action onClickYes, Action onClickNo);

    /// Answers a price that the player cannot pay.
    void ShowNotEnough(const Product& product);
    void ShowNotEnough(DifficultyMode difficultyMode, int stage);
    /// A lack of currency has no answer of its own.
    void ShowNotEnough(Quantity /*currency*/) {}

    void NotEnoughGold();
    void NotEnoughGem();
    void NotEnoughEnergy();
    void NotEnoughPlanePiece();
    void NotEnoughSupportPiece() { NotEnoughPlanePiece(); }

    void Register() override;
    void CloseAll() override;
    void OnItemClose() override;
    void OnShow() override;

private:
    DialogView& GetScreen(const std::type_info& dialogClass);

    std::map<std::type_index, Ref<DialogView>> ScreenContainer;
    bool _onAnyShow = false;

    DESCRIBE(MyDialogController, DialogParent, dialogContainer, blockUi)
    METHODS(NotEnoughGold, NotEnoughGem, NotEnoughEnergy, NotEnoughPlanePiece, NotEnoughSupportPiece)
};

}  // namespace hearthline
