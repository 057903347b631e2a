#include "systems/FuelTank.h"

FuelTank::FuelTank(double capacity, double quantity) : capacity(capacity), quantity(quantity) {}

double FuelTank::Fill(double amount) {
    const double room = capacity - quantity;
    if (amount > room) {
        quantity = capacity;
        return amount - room;
    }
    quantity += amount;
    if (quantity < 0.0) {
        quantity = 0.0;
    }
    return 0.0;
}

double FuelTank::Load(double amount) {
    const double before = quantity;
    if (Fill(amount) == 0.0 && quantity > 0.0) {
        return amount;
    }
    // Filled up or emptied: what it took is what it gained, not the amount
    // less the excess, which loses the room to rounding for huge amounts.
    return quantity - before;
}

double FuelTank::Draw(double amount) {
    if (amount > quantity) {
        const double shortfall = amount - quantity;
        quantity = 0.0;
        return shortfall;
    }
    quantity -= amount;
    return 0.0;
}

double FuelTank::Give(double amount) {
    const double before = quantity;
    return Draw(amount) == 0.0 ? amount : before;
}

void FuelTank::SetQuantity(double amount) {
    quantity = amount;
    if (quantity > capacity) {
        quantity = capacity;
    }
    if (quantity < 0.0) {
        quantity = 0.0;
    }
}

void FuelTank::SetCapacity(double amount) {
    capacity = amount;
}
